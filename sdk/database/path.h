#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

// A database path: its segments from the root. Every operation checks its path, and the keys of
// the value it writes, before any I/O: a segment is non-empty, at most 768 bytes, and holds none
// of . $ # [ ] / nor a control character, and is UTF-8.
using DatabasePath = std::vector<std::string>;

inline constexpr size_t kMaxSegmentBytes = 768;

// Empty when `segment` may name a node; otherwise why not, e.g. "\"a.b\" holds '.'".
std::string SegmentProblem(std::string_view segment);
// Splits "a/b/c" on '/' (an empty piece stays, and is refused by the check).
DatabasePath SplitPath(std::string_view path);
// The first problem of the path's segments, prefixed with where; empty when all are good.
std::string PathProblem(const DatabasePath& path);
// Joined with '/'; "" for the root.
std::string JoinPath(const DatabasePath& path);

}  // namespace sdk
