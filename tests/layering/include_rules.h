#pragma once
// The layering rules of layers.txt, and a check of every include of the source tree against them.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace layering {

struct Violation {
  std::string file;     // relative to the root, with '/'
  int line = 0;
  std::string include;  // the included path as written
  std::string reason;
};

class IncludeRules {
 public:
  // Reads the table; a malformed line throws std::runtime_error naming its line number.
  static IncludeRules Parse(std::string_view text);

  // The folder of the table that a path belongs to (the longest one it starts with), or "".
  std::string UnitOf(std::string_view path) const;

  // Why `file` may not include `include`, or none when it may. Includes outside our top folders
  // (third-party headers) are not judged.
  std::optional<std::string> Check(std::string_view file, std::string_view include) const;

 private:
  struct Unit {
    std::set<std::string> allowed;  // units it may include besides itself
    bool any = false;               // `*`
  };
  const Unit* RuleOf(const std::string& unit) const;

  std::map<std::string, Unit> units_;
  std::set<std::string> orderedGroups_;  // folders whose every sub-folder must be in an order line
  std::map<std::string, std::string> groupOf_;  // sub-folder of an order line -> its group
  std::set<std::string> topFolders_;
};

// Every `#include "..."` of the .h and .cpp files under the table's top folders of `root`.
std::vector<Violation> CheckTree(const IncludeRules& rules, const std::filesystem::path& root);

}  // namespace layering
