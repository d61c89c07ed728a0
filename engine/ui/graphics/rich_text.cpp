/*
 * Turns label markup into plain text and styled byte ranges in one left-to-right scan. Parse keeps
 * a list of open tags and the start of the literal text not yet written. A tag that ApplyTag
 * accepts makes Parse write that literal out under the style in force before the tag, while a
 * rejected one stays part of the literal. StyleOf folds the open list into a single style, and
 * Append joins neighbouring pieces so that the runs follow one another without gaps.
 */
#include "engine/ui/graphics/rich_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

namespace {

// A tag still waiting for its closing tag. The name is kept in lower case; `color` and `size`
// count only under the tag names "color" and "size".
struct OpenTag {
  std::string name;
  Color color;
  float size = 0;
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  // Only a matching pair is removed, and the length test keeps a lone quote from serving as both
  // ends.
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  return s;
}

bool ParseFloat(std::string_view s, float& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  // from_chars stops at the first character it can't use, so "12abc" would read as 12; requiring
  // the whole input to be consumed rejects it.
  return ec == std::errc() && ptr == end;
}

// With a base of 40, "20px" gives 20, "150%" gives 60, "+4" gives 44 and "-4" gives 36. On failure
// `out` is left alone.
bool ParseSize(std::string_view value, float base, float& out) {
  value = Unquote(value);
  if (value.empty()) return false;
  char sign = value.front();
  bool relative = sign == '+' || sign == '-';
  bool percent = false;
  if (value.back() == '%') {
    percent = true;
    value.remove_suffix(1);
  } else if (value.size() > 2 && Lower(value.substr(value.size() - 2)) == "px") {
    value.remove_suffix(2);
  }
  // from_chars accepts a leading minus but not a plus. The minus stays, so that adding the number
  // to the base subtracts.
  if (sign == '+') value.remove_prefix(1);
  float number = 0;
  if (!ParseFloat(value, number)) return false;
  if (!percent && !relative && number < 0) return false;
  // A result below zero is raised to 0: "-50" on a base of 40 gives 0, not -10.
  out = std::max(0.0f, percent ? base * number / 100.0f : relative ? base + number : number);
  return true;
}

bool ParseColor(std::string_view value, Color& out) {
  return ColorUtility::TryParseHtmlString(std::string(Unquote(value)), out);
}

bool IsFlagTag(const std::string& name) { return name == "b" || name == "i" || name == "u" || name == "s"; }

// The list runs from outermost to innermost, so a later colour or size overwrites an earlier one,
// and closing the inner tag brings the outer value back.
RichTextStyle StyleOf(const std::vector<OpenTag>& open) {
  RichTextStyle style;
  for (const OpenTag& tag : open) {
    if (tag.name == "b") style.bold = true;
    else if (tag.name == "i") style.italic = true;
    else if (tag.name == "u") style.underline = true;
    else if (tag.name == "s") style.strikethrough = true;
    else if (tag.name == "color") style.color = tag.color;
    else if (tag.name == "size") style.size = tag.size;
  }
  return style;
}

void Append(ParsedRichText& out, std::string_view text, const RichTextStyle& style) {
  if (text.empty()) return;
  size_t begin = out.plain.size();
  out.plain.append(text);
  // Extends the last run when the style hasn't changed: "a<b></b>b" gives one run, 0 to 2, because
  // the empty bold stretch adds nothing between.
  if (!out.runs.empty() && out.runs.back().style == style && out.runs.back().end == begin) {
    out.runs.back().end = out.plain.size();
  } else {
    out.runs.push_back({begin, out.plain.size(), style});
  }
}

// Applies the tag between '<' and '>' to the open list; false when it is not markup.
bool ApplyTag(std::string_view body, float base, std::vector<OpenTag>& open, bool& lineBreak) {
  lineBreak = false;
  if (body.empty()) return false;
  if (body.front() == '/') {
    std::string name = Lower(Trim(body.substr(1)));
    auto it = std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& t) { return t.name == name; });
    if (it == open.rend()) return false;
    // base() of a reverse iterator points one past its element, hence the step before converting.
    // Only this tag goes: after "<b><i></b>" the italic is still open.
    open.erase(std::next(it).base());
    return true;
  }
  OpenTag tag;
  if (body.front() == '#') {
    // Stored under the long form's name so that </color> closes it too. The '#' stays in the body
    // because it is part of the colour string.
    tag.name = "color";
    if (!ParseColor(body, tag.color)) return false;
    open.push_back(tag);
    return true;
  }
  size_t eq = body.find('=');
  // Without '=', `eq` is npos and substr takes the whole body as the name.
  tag.name = Lower(Trim(body.substr(0, eq)));
  std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
  bool hasValue = eq != std::string_view::npos;
  if (tag.name == "br" && !hasValue) {
    lineBreak = true;
    return true;
  }
  if (IsFlagTag(tag.name) && !hasValue) {
    open.push_back(tag);
    return true;
  }
  // The value is parsed before the push, so a bad one leaves the open list as it was and the tag
  // falls through to being text.
  if (tag.name == "color" && hasValue && ParseColor(value, tag.color)) {
    open.push_back(tag);
    return true;
  }
  if (tag.name == "size" && hasValue && ParseSize(value, base, tag.size)) {
    open.push_back(tag);
    return true;
  }
  return false;
}

}  // namespace

ParsedRichText RichText::Parse(std::string_view markup, float baseFontSize) {
  ParsedRichText out;
  std::vector<OpenTag> open;
  size_t literalStart = 0;
  size_t i = 0;
  auto flush = [&](size_t upTo) {
    Append(out, markup.substr(literalStart, upTo - literalStart), StyleOf(open));
  };
  while (i < markup.size()) {
    if (markup[i] != '<') {
      ++i;
      continue;
    }
    // Stopping at either bracket lets "a < b <i>" keep its first '<' as text and still find the
    // tag after it.
    size_t close = markup.find_first_of("<>", i + 1);
    if (close == std::string_view::npos || markup[close] == '<') {
      // Not a tag: the '<' is text; a later '<' may still open one.
      i = close == std::string_view::npos ? markup.size() : close;
      continue;
    }
    // ApplyTag changes the list before the preceding text is written, so the old list is kept for
    // that flush.
    std::vector<OpenTag> before = open;
    bool lineBreak = false;
    if (ApplyTag(markup.substr(i + 1, close - i - 1), baseFontSize, open, lineBreak)) {
      std::swap(before, open);  // text up to the tag keeps the old style
      flush(i);
      std::swap(before, open);
      if (lineBreak) Append(out, "\n", StyleOf(open));
      literalStart = close + 1;
    }
    // After a rejected tag only the scan moves on; literalStart stays put, so the tag's characters
    // go out with the next flush.
    i = close + 1;
  }
  // Writes the tail, under whatever tags are still open.
  flush(markup.size());
  return out;
}

// The base affects only the computed sizes, never whether a tag is accepted, so 0 gives the same
// plain text.
std::string RichText::Strip(std::string_view markup) { return Parse(markup, 0).plain; }

}  // namespace engine
