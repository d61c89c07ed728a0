#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/ui/graphics/rich_text.h"
#include "engine/ui/graphics/text_anchor.h"

namespace engine {

enum class FontFace : uint8_t { Regular, Bold, Italic, BoldItalic };
FontFace FaceOf(bool bold, bool italic);

// What layout needs of a font, in pixels at a given pixel size (y up from the baseline).
struct FontMetrics {
  float ascent = 0;
  float descent = 0;  // below the baseline, negative
  float lineSkip = 0;
};
struct GlyphBox {
  float advance = 0;
  // The ink's rectangle relative to the pen on the baseline.
  float left = 0, bottom = 0, width = 0, height = 0;
};
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  virtual FontMetrics Metrics(int font, FontFace face, int pixelSize) = 0;
  virtual GlyphBox Glyph(int font, FontFace face, int pixelSize, char32_t codePoint) = 0;
  virtual float Kerning(int font, FontFace face, int pixelSize, char32_t left, char32_t right) = 0;
};

// A glyph placed in the label's rectangle (its own space, y up), with the pixel size it is
// rasterised at: positions are pixels / pixelsPerUnit.
struct PlacedGlyph {
  char32_t codePoint = 0;
  FontFace face = FontFace::Regular;
  int pixelSize = 0;
  Rect box;  // the ink's rectangle
  Color color;
  bool runColored = false;  // the colour came from markup, not the label
};
struct PlacedLine {  // an underline or strikethrough
  Rect box;
  Color color;
  bool runColored = false;
};
struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;
  std::vector<PlacedLine> lines;
};

struct TextLayoutInput {
  const ParsedRichText* text = nullptr;
  int font = 0;
  float fontSize = 36;  // label units
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Rect rect;             // the label's rectangle in its own space
  float pixelsPerUnit = 1;  // screen pixels per label unit, so glyphs are sharp on screen
  Color color = Color::white();
  bool wrap = true;
};

// Lays a label out: lines break at '\n' and, with wrap, at spaces where a line would pass the
// rectangle's width (a word longer than the width stays whole). Lines are as tall as their
// largest glyphs' line skip times lineSpacing; the block is aligned inside the rectangle and may
// overflow it.
TextLayoutResult LayoutText(const TextLayoutInput& input, GlyphSource& glyphs);

// Decodes UTF-8; malformed bytes read as U+FFFD. `i` advances past the code point.
char32_t NextCodePoint(const std::string& text, size_t& i);

}  // namespace engine
