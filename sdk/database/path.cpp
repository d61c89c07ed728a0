/*
 * Splits, joins and checks database paths. The checks return a text that says what is wrong, and
 * an empty text means that nothing was found; they stop at the first problem.
 */
#include "sdk/database/path.h"

#include <cstdio>

namespace sdk {
namespace {

// A segment as an error text shows it: control bytes escaped, long ones cut.
std::string Shown(std::string_view segment) {
  std::string out;
  for (unsigned char c : segment.substr(0, 64)) {
    if (c < 0x20 || c == 0x7f) {
      // Room for the four characters of an escape such as \x0a and the closing zero.
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (segment.size() > 64) out += "...";
  return "\"" + out + "\"";
}

bool IsUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = s[i];
    // The lead byte tells how many continuation bytes follow: 0xc3 shifted right by 5 is 6, so one
    // more is expected. A stray continuation byte gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
    // Also refuses 0xc0 and 0xc1, which could only start overlong forms, lead bytes above 0xf4,
    // and a sequence cut off by the end of the text.
    if (extra < 0 || (c >= 0xc0 && c < 0xc2) || c > 0xf4 || (extra > 0 && i + extra >= s.size())) return false;
    for (int k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    }
    i += extra + 1;
  }
  return true;
}

}  // namespace

std::string SegmentProblem(std::string_view segment) {
  if (segment.empty()) return "an empty path segment";
  // Counted in bytes, not characters, so a name in a non-Latin script reaches the limit sooner.
  if (segment.size() > kMaxSegmentBytes) {
    return "path segment " + Shown(segment) + " is longer than " + std::to_string(kMaxSegmentBytes) + " bytes";
  }
  if (!IsUtf8(segment)) return "a path segment is not UTF-8";
  for (unsigned char c : segment) {
    if (c < 0x20 || c == 0x7f) return "path segment " + Shown(segment) + " holds a control character";
    switch (c) {
      case '.': case '$': case '#': case '[': case ']': case '/':
        return "path segment " + Shown(segment) + " holds '" + std::string(1, static_cast<char>(c)) + "'";
      default: break;
    }
  }
  return {};
}

DatabasePath SplitPath(std::string_view path) {
  DatabasePath out;
  size_t start = 0;
  for (;;) {
    const size_t slash = path.find('/', start);
    // "a//b" gives "a", "" and "b", and an empty text gives one empty segment. The root is
    // therefore a path with no segments, not the split of an empty text.
    out.emplace_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return out;
}

std::string PathProblem(const DatabasePath& path) {
  for (const std::string& segment : path) {
    if (std::string problem = SegmentProblem(segment); !problem.empty()) return "bad path: " + problem;
  }
  return {};
}

std::string JoinPath(const DatabasePath& path) {
  std::string out;
  for (const std::string& segment : path) {
    if (!out.empty()) out += '/';
    out += segment;
  }
  return out;
}

}  // namespace sdk
