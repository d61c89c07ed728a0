/*
 * Holds a label's text and derives from it the characters shown, the corner colours and the
 * preferred size. Whatever needs the shown characters goes through Parsed(), which parses again
 * only when its inputs have changed.
 */
#include "engine/ui/graphics/text.h"

#include <algorithm>

#include "engine/ui/rect/rect_transform.h"

namespace engine {

namespace {
// Code points, not bytes, so that accented text measures like plain text.
size_t CodePoints(std::string_view s) {
  // UTF-8 continuation bytes have 10 as their top two bits; skipping them counts a two-byte "é"
  // once.
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  if (auto* rt = AsRect(transform())) rt->NoteLayoutChange();
}

const ParsedRichText& Text::Parsed() const {
  // richText and fontSize are public fields that change without notice, so they are compared on
  // each call. The reference returned is to the cache, whose contents the next reparse replaces.
  if (!parsedValid_ || parsedRich_ != richText || parsedSize_ != fontSize || parsedFrom_ != text_) {
    if (richText) {
      parsed_ = RichText::Parse(text_, fontSize);
    } else {
      parsed_ = {};
      parsed_.plain = text_;
      if (!text_.empty()) parsed_.runs.push_back({0, text_.size(), {}});
    }
    parsedFrom_ = text_;
    parsedRich_ = richText;
    parsedSize_ = fontSize;
    parsedValid_ = true;
  }
  return parsed_;
}

VertexGradient Text::cornerColors() const {
  Color c = color();
  if (!enableVertexGradient) return VertexGradient(c);
  return {vertexGradient.topLeft * c, vertexGradient.topRight * c, vertexGradient.bottomLeft * c,
          vertexGradient.bottomRight * c};
}

float Text::preferredWidth() const {
  std::string_view s = plainText();
  size_t longest = 0;
  while (true) {
    size_t nl = s.find('\n');
    longest = std::max(longest, CodePoints(s.substr(0, nl)));
    if (nl == std::string_view::npos) break;
    s.remove_prefix(nl + 1);
  }
  // The longest line decides: "ab\nabcd" at size 36 is 4 * 36 * 0.5 = 72 wide.
  return static_cast<float>(longest) * fontSize * kEmAdvance;
}

float Text::preferredHeight() const {
  const std::string& s = plainText();
  if (s.empty()) return 0;
  // A trailing newline counts as one more line, so "a\n" is two lines tall.
  float lines = static_cast<float>(std::count(s.begin(), s.end(), '\n') + 1);
  return lines * fontSize * kLineHeight * lineSpacing;
}

}  // namespace engine
