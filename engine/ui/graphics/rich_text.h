#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/color.h"

namespace engine {

// The style of a stretch of rich text. Unset colour and size mean the label's own.
struct RichTextStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  std::optional<Color> color;
  std::optional<float> size;

  friend bool operator==(const RichTextStyle&, const RichTextStyle&) = default;
};

// A stretch [begin, end) of the plain text, in bytes, with one style.
struct RichTextRun {
  size_t begin = 0;
  size_t end = 0;
  RichTextStyle style;
};

struct ParsedRichText {
  std::string plain;  // the text as shown, markup removed
  std::vector<RichTextRun> runs;  // cover `plain` in order; empty when it is empty
};

// Label markup. Understood tags:
//   <b> <i> <u> <s>             bold, italic, underline, strikethrough
//   <color=#RRGGBB[AA]> <color=red> <color="red"> and the short form <#RRGGBB>
//   <size=40> <size=40px> <size=150%> <size=+4> <size=-4>   (percent and signs relative to the label)
//   <br>                        a line break
// and the closing </b> </i> </u> </s> </color> </size>, which close the latest open tag of that
// name. Tag names are case-insensitive. Tags left open run to the end. Anything else that looks
// like a tag (an unknown name, a bad value, a closing tag with nothing to close, a '<' without
// '>') is not markup and stays in the text as written.
struct RichText {
  static ParsedRichText Parse(std::string_view markup, float baseFontSize);
  // The plain text alone.
  static std::string Strip(std::string_view markup);
};

}  // namespace engine
