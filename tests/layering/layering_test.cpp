/*
 * Holds the source tree to the layer table and tests the checker itself. The first test runs every
 * include that CheckTree() finds against the real table. The second puts made-up includes to the
 * same table, which shows that it still refuses what it should, and the third feeds Parse() small
 * broken tables. A change to layers.txt can therefore fail the first two tests, while the third
 * depends on the parser alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/layering/include_rules.h"

namespace layering {
namespace {

std::string ReadTable() {
  // KS_SOURCE_ROOT comes from the build and is the root of the source tree, so the test does not
  // depend on the folder it is started from.
  std::ifstream in(std::string(KS_SOURCE_ROOT) + "/tests/layering/layers.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LayeringTest, EveryIncludeOfTheTreeFollowsTheTable) {
  const IncludeRules rules = IncludeRules::Parse(ReadTable());
  std::ostringstream report;
  for (const Violation& v : CheckTree(rules, KS_SOURCE_ROOT)) {
    report << v.file << ":" << v.line << ": #include \"" << v.include << "\": " << v.reason << "\n";
  }
  // Comparing the whole report with an empty string makes one failure print every refused include
  // with its file, line and reason.
  EXPECT_EQ(report.str(), "");
}

// Includes planted against the real table: what is refused, and why.
TEST(LayeringTest, PlantedIncludesAreJudgedByTheTable) {
  const IncludeRules rules = IncludeRules::Parse(ReadTable());
  struct Case {
    const char* file;
    const char* include;
    const char* refusal;  // part of the reason, or "" when allowed
  };
  // The files need not exist, since Check() looks only at the paths. Several cases form pairs: the
  // physics detail header is open to engine/physics and its tests but closed to engine/extras, and
  // game/services may include game/foundation but not the reverse. The game/minigolf folder is not
  // in the table, so it is refused both as the including and as the included side.
  const Case cases[] = {
      {"engine/core/world/world.cpp", "game/base/static_instance.h", "engine/core may not include game/base"},
      {"engine/core/world/world.cpp", "engine/physics/rigidbody.h", "engine/core may not include engine/physics"},
      {"engine/extras/vcam/brain.cpp", "engine/render/camera/camera.h", ""},
      {"engine/physics/collider.cpp", "engine/physics/detail/bullet_world.h", ""},
      {"tests/engine/physics/contacts_test.cpp", "engine/physics/detail/bullet_world.h", ""},
      {"game/delivery/road/map.cpp", "engine/physics/detail/bullet_world.h", "detail header of engine/physics"},
      {"engine/extras/pointer/pointer.cpp", "engine/physics/detail/bullet_world.h", "detail header of engine/physics"},
      {"game/delivery/road/map.cpp", "engine/backend/headless/headless_runner.h", "may not include engine/backend"},
      {"game/delivery/road/map.cpp", "content/maps/map_reader.h", "may not include content"},
      {"sdk/http/client.cpp", "game/services/ads_manager.h", "sdk may not include game/services"},
      {"game/foundation/money_display_data.cpp", "game/services/data_log_manager.h",
       "game/foundation may not include game/services"},
      {"game/services/data_log_manager.cpp", "game/foundation/money_display_data.h", ""},
      {"game/delivery/run/delivery_ui_manager.h", "game/levels/screens/end_game_ui.h",
       "game/delivery may not include game/levels/screens"},
      {"game/levels/screens/end_game_ui.cpp", "game/delivery/run/delivery_controller.h", ""},
      {"game/levels/screens/end_game_ui.cpp", "game/base/static_instance.h", ""},
      {"game/minigolf/club.cpp", "game/base/static_instance.h", "not in a sub-folder of game"},
      {"game/delivery/road/map.cpp", "game/minigolf/club.h", "not in a sub-folder of game"},
      {"content/scenes/delivery_scene.cpp", "game/levels/screens/end_game_ui.h", ""},
      {"content/scenes/delivery_scene.cpp", "engine/backend/windowed/window.h", "content may not include engine/backend"},
      {"app/main.cpp", "engine/backend/windowed/windowed_runner.h", ""},
      {"game/delivery/road/map.cpp", "box2d/box2d.h", ""},
  };
  for (const Case& c : cases) {
    // All cases share the same assertions, so the trace is what names the failing pair.
    SCOPED_TRACE(std::string(c.file) + " -> " + c.include);
    std::optional<std::string> reason = rules.Check(c.file, c.include);
    if (*c.refusal == '\0') {
      // The message is evaluated only when the check fails, which is just when there is a reason
      // to read.
      EXPECT_FALSE(reason) << *reason;
    } else {
      // ASSERT leaves the test here, so the next line never reads an empty reason.
      ASSERT_TRUE(reason);
      EXPECT_NE(reason->find(c.refusal), std::string::npos) << *reason;
    }
  }
}

TEST(LayeringTest, AMalformedTableNamesItsLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"layer a :\nlayr b : a\n", "layers.txt:2:"},
      {"layer a : b\n", "unknown folder b"},
      {"layer a :\nlayer a :\n", "a is listed twice"},
      {"layer g :\norder g : x y x\n", "g/x is listed twice"},
      {"order g : x\n", "before its layer line"},
  };
  for (const auto& c : cases) {
    try {
      IncludeRules::Parse(c.text);
      // Reached only when Parse() did not throw. The failure does not stop the loop, so the
      // remaining tables are tried as well.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace layering
