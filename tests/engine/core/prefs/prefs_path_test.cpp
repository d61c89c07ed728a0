/*
 * Checks the order in which DefaultPrefsPath looks for a place: the caller's data directory
 * variable, XDG_DATA_HOME, HOME, and last a folder under the current directory. The environment
 * comes in as a lookup over a map, so the cases do not depend on the variables of the process
 * running them.
 */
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
      {{{"GAME_DATA_DIR", "/data/ks"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ana"}},
       "/data/ks/prefs.json"},
      {{{"GAME_DATA_DIR", "rel/dir"}}, "rel/dir/prefs.json"},
      {{{"GAME_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/ana"}},
       "/xdg/Game/prefs.json"},
      {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ana"}}, "/home/ana/.local/share/Game/prefs.json"},
      // XDG says relative paths in its variables are invalid and must be ignored.
      {{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/ana"}}, "/home/ana/.local/share/Game/prefs.json"},
      {{{"HOME", ""}}, "./Game-data/prefs.json"},
      {{}, "./Game-data/prefs.json"},
  };
  for (const PathCase& c : cases) {
    const EnvLookup lookup = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      // Null stands for an unset variable and "" for one set to nothing, and both must lead on to
      // the next place.
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(DefaultPrefsPath("Game", "GAME_DATA_DIR", lookup).string(), c.expected);
  }
}

TEST(DefaultPrefsPathTest, WithoutADataDirVariableOnlyTheStandardPlacesCount) {
  // The first two entries are decoys: a path under HOME shows that neither of them was used.
  const std::map<std::string, std::string> env = {{"GAME_DATA_DIR", "/data/ks"}, {"", "/data/empty"}, {"HOME", "/home/ana"}};
  const EnvLookup lookup = [&](const char* name) -> const char* {
    const auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
  EXPECT_EQ(DefaultPrefsPath("Game", "", lookup).string(), "/home/ana/.local/share/Game/prefs.json");
}

}  // namespace
}  // namespace engine
