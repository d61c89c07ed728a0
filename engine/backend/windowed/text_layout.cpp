/*
 * Turns the styled runs of a label into placed glyph rectangles and stroke rectangles in the
 * label's own space. LayoutText first flattens the runs into one item per code point, measured at
 * a whole pixel size by the GlyphSource and scaled back to label units. A second pass gives the
 * items pen positions and cuts them into lines; a third stacks the lines downwards and emits the
 * boxes. Item positions stay relative to their line until that last pass, so aligning a line needs
 * only its width.
 */
#include "engine/backend/windowed/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

FontFace FaceOf(bool bold, bool italic) {
  if (bold && italic) return FontFace::BoldItalic;
  if (bold) return FontFace::Bold;
  return italic ? FontFace::Italic : FontFace::Regular;
}

// Expects `i` to be inside the text. Each path moves `i` on by at least one byte, so a loop over
// malformed input still ends.
char32_t NextCodePoint(const std::string& text, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // A sequence cut off by the end of the text gives one U+FFFD and uses up what is left.
  if (i + static_cast<size_t>(extra) >= text.size()) {
    i = text.size();
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char b = byte(i + static_cast<size_t>(k));
    if ((b & 0xC0) != 0x80) {
      // Stops at the byte that broke the sequence, not past it, so that byte is read again as a
      // lead: C3 41 gives U+FFFD and then 'A'.
      i += static_cast<size_t>(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

namespace {

struct Item {
  char32_t cp = 0;
  FontFace face = FontFace::Regular;
  int px = 0;
  float unit = 1;  // label units per pixel
  Color color;
  bool runColored = false;
  bool underline = false;
  bool strike = false;
  GlyphBox box;  // in label units
  FontMetrics metrics;  // in label units
  float x = 0;   // pen position on its line
};

struct Line {
  size_t begin = 0, end = 0;  // items
  float width = 0;
};

FontMetrics Scaled(FontMetrics m, float s) { return {m.ascent * s, m.descent * s, m.lineSkip * s}; }

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

}  // namespace

TextLayoutResult LayoutText(const TextLayoutInput& in, GlyphSource& source) {
  TextLayoutResult out;
  if (!in.text || in.text->plain.empty()) return out;
  const float ppu = in.pixelsPerUnit > 0 ? in.pixelsPerUnit : 1.0f;
  const auto pixelSizeOf = [&](float size) { return std::max(1, static_cast<int>(std::lround(size * ppu))); };

  std::vector<Item> items;
  const std::string& plain = in.text->plain;
  for (const RichTextRun& run : in.text->runs) {
    const float size = run.style.size.value_or(in.fontSize);
    Item proto;
    proto.face = FaceOf(run.style.bold, run.style.italic);
    proto.px = pixelSizeOf(size);
    // Undoes the rounding to whole pixels: size 10 at 1.25 pixels per unit is 12.5, rounded to 13,
    // and a unit of 10/13 makes the em 10 label units again. A size of zero or less is still
    // measured at one pixel, so it takes the plain pixel scale.
    proto.unit = size > 0 ? size / static_cast<float>(proto.px) : 1.0f / ppu;
    proto.color = run.style.color.value_or(in.color);
    proto.runColored = run.style.color.has_value();
    proto.underline = run.style.underline;
    proto.strike = run.style.strikethrough;
    proto.metrics = Scaled(source.Metrics(in.font, proto.face, proto.px), proto.unit);
    for (size_t i = run.begin; i < run.end && i < plain.size();) {
      Item item = proto;
      item.cp = NextCodePoint(plain, i);
      // A newline stays in the list without a box, because the line pass breaks on it.
      if (item.cp != '\n') {
        GlyphBox g = source.Glyph(in.font, item.face, item.px, item.cp);
        item.box = {g.advance * item.unit, g.left * item.unit, g.bottom * item.unit, g.width * item.unit,
                    g.height * item.unit};
      }
      items.push_back(item);
    }
  }

  // Pen positions and line breaks.
  std::vector<Line> lines;
  Line line;
  float pen = 0;
  size_t lastSpace = SIZE_MAX;
  const auto contentWidth = [&](size_t begin, size_t end) {
    float w = 0;
    for (size_t k = begin; k < end; ++k) {
      // Spaces are not measured, so trailing ones do not push aligned text sideways; inner ones
      // count through the x of what follows. Ink reaching past its advance widens the line.
      if (!IsSpace(items[k].cp)) w = std::max(w, items[k].x + std::max(items[k].box.advance, items[k].box.left + items[k].box.width));
    }
    return w;
  };
  const auto finish = [&](size_t end) {
    line.end = end;
    line.width = contentWidth(line.begin, line.end);
    lines.push_back(line);
  };
  for (size_t k = 0; k < items.size(); ++k) {
    Item& item = items[k];
    if (item.cp == '\n') {
      finish(k);
      line = Line{k + 1};
      pen = 0;
      lastSpace = SIZE_MAX;
      continue;
    }
    if (k > line.begin) {
      const Item& prev = items[k - 1];
      if (prev.face == item.face && prev.px == item.px) pen += source.Kerning(in.font, item.face, item.px, prev.cp, item.cp) * item.unit;
    }
    item.x = pen;
    pen += item.box.advance;
    if (IsSpace(item.cp)) {
      // A space only marks where a break may come and never causes one, so it can hang past the
      // edge.
      lastSpace = k;
    } else if (in.wrap && pen > in.rect.width + 1e-3f && lastSpace != SIZE_MAX) {
      // Break after the last space; what follows it starts the next line.
      finish(lastSpace);
      line = Line{lastSpace + 1};
      // With advances of 3 and a width of 10, "ab cd" puts c at 9 and the pen at 12: the line ends
      // before the space, c moves to 0 and the pen to 3. The space itself belongs to neither line.
      const float shift = items[lastSpace + 1].x;
      for (size_t j = lastSpace + 1; j <= k; ++j) items[j].x -= shift;
      pen -= shift;
      lastSpace = SIZE_MAX;
    }
  }
  // Closes the last line even when it is empty, so a trailing '\n' adds a line of height.
  finish(items.size());

  // Vertical placement of the block.
  const FontMetrics base = Scaled(source.Metrics(in.font, FontFace::Regular, pixelSizeOf(in.fontSize)),
                                  in.fontSize / static_cast<float>(pixelSizeOf(in.fontSize)));
  struct LineBox {
    float ascent, skip;
  };
  std::vector<LineBox> boxes;
  float total = 0;
  for (const Line& l : lines) {
    FontMetrics m{0, 0, 0};
    for (size_t k = l.begin; k < l.end; ++k) {
      m.ascent = std::max(m.ascent, items[k].metrics.ascent);
      m.lineSkip = std::max(m.lineSkip, items[k].metrics.lineSkip);
    }
    // An empty line has no items to measure, so it takes the label's regular face at its base
    // size.
    if (l.begin == l.end) m = base;
    boxes.push_back({m.ascent, m.lineSkip * in.lineSpacing});
    total += boxes.back().skip;
  }
  // A block of 40 in a height of 100 at fraction 0.5 starts 30 below the top edge. A block taller
  // than the rectangle makes the difference negative and starts above it.
  float top = in.rect.yMax() - (in.rect.height - total) * VerticalFraction(in.alignment);

  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    const float baseline = top - boxes[li].ascent;
    const float x0 = in.rect.x + (in.rect.width - l.width) * HorizontalFraction(in.alignment);
    for (size_t k = l.begin; k < l.end; ++k) {
      const Item& item = items[k];
      if (item.box.width > 0 && item.box.height > 0) {
        out.glyphs.push_back({item.cp, item.face, item.px,
                              Rect(x0 + item.x + item.box.left, baseline + item.box.bottom, item.box.width, item.box.height),
                              item.color, item.runColored});
      }
      const float em = static_cast<float>(item.px) * item.unit;
      // At least one pixel thick, so that strokes under small text do not vanish.
      const float thickness = std::max(item.unit, em * 0.06f);
      if (item.underline) {
        out.lines.push_back({Rect(x0 + item.x, baseline - em * 0.12f - thickness, item.box.advance, thickness), item.color,
                             item.runColored});
      }
      if (item.strike) {
        out.lines.push_back({Rect(x0 + item.x, baseline + em * 0.28f, item.box.advance, thickness), item.color,
                             item.runColored});
      }
    }
    top -= boxes[li].skip;
  }
  return out;
}

}  // namespace engine
