/*
 * Turns the text of the layer table into rules and judges includes by them. Parse() fills a map
 * from folder to the folders it may include, and Check() finds the table folder of the including
 * file and of the included one, then looks for a rule that joins them. CheckTree() reads the
 * source files under a root and passes each quoted include through Check(), gathering the
 * refusals. The rules do not change after parsing, so one table can judge any number of files.
 */
#include "tests/layering/include_rules.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace layering {

namespace {

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The slash after the folder has to be there, so "engine/corex/a.h" is not in "engine/core", and
// neither is the bare path "engine/core".
bool StartsWithFolder(std::string_view path, std::string_view folder) {
  return path.size() > folder.size() && path.substr(0, folder.size()) == folder && path[folder.size()] == '/';
}

// A path without a slash comes back whole, since substr() takes a length of npos as "to the end".
std::string TopFolder(std::string_view path) { return std::string(path.substr(0, path.find('/'))); }

[[noreturn]] void Fail(int line, const std::string& what) {
  throw std::runtime_error("layers.txt:" + std::to_string(line) + ": " + what);
}

}  // namespace

IncludeRules IncludeRules::Parse(std::string_view text) {
  IncludeRules rules;
  // Checked only after the last line, so a layer line may name a folder that is listed further
  // down.
  std::vector<std::pair<int, std::string>> deps;  // (line, unit) of every dependency named
  std::istringstream in{std::string(text)};
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    // The colon must be a word of its own. "layer a :" is the shortest valid line and allows
    // nothing beyond the folder itself.
    if (words.size() < 3 || words[2] != ":" || (words[0] != "layer" && words[0] != "order")) {
      Fail(lineNo, "expected \"layer U : D...\" or \"order G : A B ...\"");
    }
    const std::string& name = words[1];
    std::vector<std::string> rest(words.begin() + 3, words.end());
    if (words[0] == "layer") {
      if (rules.units_.count(name)) Fail(lineNo, name + " is listed twice");
      Unit& unit = rules.units_[name];
      for (const std::string& d : rest) {
        if (d == "*") {
          unit.any = true;
        } else {
          unit.allowed.insert(d);
          deps.emplace_back(lineNo, d);
        }
      }
      rules.topFolders_.insert(TopFolder(name));
    } else {
      if (!rules.units_.count(name)) Fail(lineNo, "order of " + name + " before its layer line");
      rules.orderedGroups_.insert(name);
      // Grows along the line, so each sub-folder may include those named before it: "order g : x
      // y" gives g/x an empty set and g/y the set {g/x}.
      std::set<std::string> below;
      for (const std::string& sub : rest) {
        std::string unit = name + "/" + sub;
        // Catches a name repeated in the order line as well as a sub-folder that already has a
        // layer line of its own.
        if (rules.units_.count(unit)) Fail(lineNo, unit + " is listed twice");
        rules.units_[unit].allowed = below;
        rules.groupOf_[unit] = name;
        below.insert(unit);
      }
    }
  }
  for (const auto& [line, d] : deps) {
    if (!rules.units_.count(d)) Fail(line, "unknown folder " + d);
  }
  return rules;
}

std::string IncludeRules::UnitOf(std::string_view path) const {
  std::string best;
  for (const auto& [unit, rule] : units_) {
    // The longest match wins: with g and g/x in the table, "g/x/a.h" belongs to g/x and "g/a.h" to
    // g.
    if (StartsWithFolder(path, unit) && unit.size() > best.size()) best = unit;
  }
  return best;
}

const IncludeRules::Unit* IncludeRules::RuleOf(const std::string& unit) const {
  auto it = units_.find(unit);
  return it == units_.end() ? nullptr : &it->second;
}

std::optional<std::string> IncludeRules::Check(std::string_view file, std::string_view include) const {
  // Third-party headers such as "box2d/box2d.h" and names without a folder end here, unjudged.
  if (!topFolders_.count(TopFolder(include)) || include.find('/') == std::string_view::npos) return std::nullopt;

  // A detail header is private to the folder above it, and to that folder's tests.
  if (size_t d = include.find("/detail/"); d != std::string_view::npos) {
    std::string owner(include.substr(0, d));
    // For "engine/physics/detail/b.h" the owner is engine/physics, which lets in files below
    // engine/physics and tests/engine/physics. Passing here is not yet leave to include: the layer
    // rules below still apply.
    if (!StartsWithFolder(file, owner) && !StartsWithFolder(file, "tests/" + owner)) {
      return "a detail header of " + owner + " is private to it";
    }
  }

  const std::string from = UnitOf(file);
  const std::string to = UnitOf(include);
  // Has to come before the same-folder test: two files lying directly in an ordered group share
  // that group as their folder and would otherwise pass as equals.
  for (const std::string& group : orderedGroups_) {
    if (from == group) return "not in a sub-folder of " + group + " that the table names";
    if (to == group) return std::string(include) + " is not in a sub-folder of " + group + " that the table names";
  }
  if (from.empty()) return "the file is in no folder of the table";
  if (to.empty()) return std::string(include) + " is in no folder of the table";
  if (from == to) return std::nullopt;

  // A sub-folder of an ordered group takes the group's layer line too.
  // Naming an ordered group allows every sub-folder of it.
  auto allows = [&](const Unit& rule) {
    if (rule.any || rule.allowed.count(to)) return true;
    // Here `to` may be g/x while the rule names only g; that is enough if g is an ordered group.
    for (const std::string& d : rule.allowed) {
      if (orderedGroups_.count(d) && StartsWithFolder(to, d)) return true;
    }
    return false;
  };
  if (const Unit* rule = RuleOf(from); rule && allows(*rule)) return std::nullopt;
  // The file's own rule has been tried by now. For g/y that covers its earlier siblings, while
  // what the whole group may use stands in the layer line of g.
  if (auto group = groupOf_.find(from); group != groupOf_.end()) {
    if (const Unit* rule = RuleOf(group->second); rule && allows(*rule)) return std::nullopt;
  }
  return from + " may not include " + to;
}

std::vector<Violation> CheckTree(const IncludeRules& rules, const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  // Matches only the quoted form, with spaces allowed around the '#', and captures the path
  // between the quotes. Includes in angle brackets are passed over.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Violation> found;
  std::vector<fs::path> files;
  // This list is separate from the table, so a top folder added there is scanned only once it is
  // named here too. Folders that do not exist are skipped.
  for (const char* top : {"engine", "sdk", "game", "content", "app", "tools", "tests", "bench"}) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string ext = entry.path().extension().string();
      if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(entry.path());
    }
  }
  for (const fs::path& path : files) {
    // Check() compares paths relative to the root and with '/', whatever separator the platform
    // uses.
    const std::string file = fs::relative(path, root).generic_string();
    std::ifstream in(path);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
      ++lineNo;
      std::smatch m;
      if (!std::regex_search(line, m, kInclude)) continue;
      if (auto reason = rules.Check(file, m[1].str())) found.push_back({file, lineNo, m[1].str(), *reason});
    }
  }
  return found;
}

}  // namespace layering
