#include <gtest/gtest.h>

#include "game/frontend/skins/skin_store_tutorial_ui.h"
#include "game/levels/flow/level_controller.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// The hint reads the highest level through the level flow's own key, and no other.
TEST(SkinStoreTutorialTest, TheHintFollowsTheLevelFlowsHighestLevel) {
  struct Case {
    const char* what;
    bool flow;
    int highest;  // under the flow's key
    int done;
    bool shown;
  };
  const Case cases[] = {
      {"level 1", true, 1, 0, false},
      {"level 2", true, 2, 0, true},
      {"level 2, hint taken", true, 2, 1, false},
      {"no level flow", false, 2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::testing::TestWorld tw;
    if (c.flow) GameObject::Create("LevelManager")->AddComponent<LevelController>()->k_highestLevelPrefKey = "Top level";
    Prefs::SetInt("Top level", c.highest);
    Prefs::SetInt("HighestLevel", 5);  // a key the flow does not use
    Prefs::SetInt(SkinStoreTutorialUI::kDoneKey, c.done);
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<SkinStoreTutorialUI>();
    tutorial->skinShopOpenTutorial = GameObject::Create("Hint");
    tw.Step(1);
    EXPECT_EQ(tutorial->skinShopOpenTutorial->activeSelf(), c.shown);
  }
}

}  // namespace
}  // namespace game
