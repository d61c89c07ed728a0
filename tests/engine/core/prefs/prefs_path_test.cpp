#include "engine/core/prefs/prefs_path.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace engine {
namespace {

struct PathCase {
  std::map<std::string, std::string> env;
  const char* expected;
};

TEST(DefaultPrefsPathTest, PicksTheFirstUsableLocation) {
  const PathCase cases[] = {
      {{{"KERBSPRINT_DATA_DIR", "/data/ks"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ana"}},
       "/data/ks/prefs.json"},
      {{{"KERBSPRINT_DATA_DIR", "rel/dir"}}, "rel/dir/prefs.json"},
      {{{"KERBSPRINT_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ana"}},
       "/xdg/KerbSprint/prefs.json"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ana"}}, "/home/ana/.local/share/KerbSprint/prefs.json"},
      // XDG says relative paths in its variables are invalid and must be ignored.
      {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/ana"}}, "/home/ana/.local/share/KerbSprint/prefs.json"},
      {{{"HOME", ""}}, "./KerbSprint-data/prefs.json"},
      {{}, "./KerbSprint-data/prefs.json"},
  };
  for (const PathCase& c : cases) {
    const EnvLookup lookup = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(DefaultPrefsPath("KerbSprint", lookup).string(), c.expected);
  }
}

}  // namespace
}  // namespace engine
