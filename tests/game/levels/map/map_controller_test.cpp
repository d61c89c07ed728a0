/*
 * Runs a small five-level map in a simulated world and checks how MapController builds it, scrolls
 * it and reacts to taps. Prefs and the data record are filled first; the controller picks them up
 * when the world steps, then paints the buttons and, after a short wait, tweens the scroll view to
 * the current level. The tap tests add a level flow and a sound master and send input through the
 * event system, so a tap passes from button to record to scene load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/audio/null_audio_backend.h"
#include "game/levels/flow/level_controller.h"
#include "game/levels/map/sound/sound_master.h"
#include "game/levels/map/tween/simple_tween.h"
#include "tests/game/levels/map/small_map.h"

namespace Tarnix {
namespace {

using testing::SmallMap;

bool SimpleTweenRunning(const GameObject* owner) {
  for (const auto& record : SimpleTween::tweenObjects) {
    // Finished records can remain in the list marked IsFree, so finding the owner is not enough.
    if (!record->IsFree && record->gameObject.get() == owner) return true;
  }
  return false;
}

// One letter a button: C current, P passed, L locked.
std::string States(const SmallMap& map) {
  std::string states;
  for (const Ref<LevelButton>& b : map.controller->MapLevelButtons()) {
    // The current level is told by its sprite alone, as a passed button is interactable too. The
    // two checks below tie the state, the real button and the sprite together for each letter.
    const bool current = b->ButtonImage->sprite() == map.current;
    EXPECT_EQ(b->button->interactable(), b->Interactable());
    EXPECT_EQ(b->ButtonImage->sprite(), current ? map.current : b->Interactable() ? map.unlocked : map.locked);
    states += current ? 'C' : b->Interactable() ? 'P' : 'L';
  }
  return states;
}

TEST(MapControllerStartTest, TheStoredTopLevelPaintsPassedCurrentAndLockedButtons) {
  struct Case {
    int stored;  // 1000: nothing stored
    int top;
    std::string states;
  };
  // The stored value is held between 0 and the number of buttons: 41 becomes 5 and -1 becomes 0.
  // Nothing stored means level 1, whereas a stored 0 leaves no current button and locks them all.
  const Case cases[] = {{1000, 1, "CLLLL"}, {3, 3, "PPCLL"}, {5, 5, "PPPPC"}, {41, 5, "PPPPC"}, {0, 0, "LLLLL"}, {-1, 0, "LLLLL"}};
  for (const Case& c : cases) {
    engine::testing::TestWorld tw;
    // Has to happen before the step below, in which the map starts with the stored level.
    if (c.stored != 1000) Prefs::SetInt("HighestLevel", c.stored);
    SmallMap map(tw);
    tw.Step();
    EXPECT_EQ(MapController::topPassedLevel, c.top) << c.stored;
    EXPECT_EQ(States(map), c.states) << c.stored;
    EXPECT_EQ(map.controller->ActiveButton(), c.top > 0 ? map.Level(c.top) : nullptr) << c.stored;
  }
}

TEST(MapControllerStartTest, TheRecordsLevelIsHeldToTheTopLevel) {
  // A level above the top, 9 against 5, is lowered to it; 2 is within reach and stays.
  for (auto [level, expected] : {std::pair{9, 5}, std::pair{2, 2}}) {
    engine::testing::TestWorld tw;
    Prefs::SetInt("HighestLevel", 5);
    SmallMap map(tw);
    map.data->level = level;
    tw.Step();
    EXPECT_EQ(map.data->level, expected);
  }
}

TEST(MapControllerStartTest, StarsLightMiddleThenLeftThenRight) {
  engine::testing::TestWorld tw;
  // Level n gets n - 1 stars, so the five buttons cover 0 to 4; the fourth star has no image and
  // level 5 looks like level 4.
  for (int level = 1; level <= 5; ++level) Prefs::SetInt(std::to_string(level) + "_stars_", level - 1);
  Prefs::SetInt("HighestLevel", 5);
  SmallMap map(tw);
  tw.Step();
  const std::vector<std::string> lit = {"---", "-M-", "LM-", "LMR", "LMR"};  // 0 to 4 stars
  for (int level = 1; level <= 5; ++level) {
    LevelButton* b = map.Level(level);
    std::string seen = "---";
    if (b->LeftStar->sprite() == map.starOn) seen[0] = 'L';
    if (b->MiddleStar->sprite() == map.starOn) seen[1] = 'M';
    if (b->RightStar->sprite() == map.starOn) seen[2] = 'R';
    EXPECT_EQ(seen, lit[static_cast<size_t>(level - 1)]) << "level " << level;
    EXPECT_EQ(b->numberText->text(), std::to_string(level));
  }
  // A missing star image is skipped.
  map.Level(2)->LeftStar = nullptr;
  // Level 2 had one star, so a lit right star can come just from this call. The missing left one
  // is due before it, which shows that the lighting goes on past the gap.
  map.Level(2)->SetActive(false, 3, true);
  EXPECT_EQ(map.Level(2)->RightStar->sprite(), map.starOn);
}

TEST(MapControllerStartTest, SectionsAreNumberedBottomUpInAVerticalMapButNotTheirButtons) {
  struct Case {
    MapType type;
    std::vector<int> order;  // indices into the buttons as made, top section first
  };
  // The buttons were made in sections of two and three. Vertical puts the second section first but
  // keeps the order inside it, hence 2, 3, 4 before 0, 1.
  const Case cases[] = {{MapType::Vertical, {2, 3, 4, 0, 1}}, {MapType::Horizontal, {0, 1, 2, 3, 4}}};
  for (const Case& c : cases) {
    engine::testing::TestWorld tw;
    SmallMap map(tw, {.mapType = c.type});
    tw.Step();
    ASSERT_EQ(map.controller->MapLevelButtons().size(), 5u);  // the empty slot is skipped
    for (size_t i = 0; i < c.order.size(); ++i) {
      EXPECT_EQ(map.controller->MapLevelButtons()[i].get(), map.buttons[static_cast<size_t>(c.order[i])]) << i;
    }
  }
}

TEST(MapControllerStartTest, AMapWithoutItsPartsStaysUnbuilt) {
  struct Case {
    const char* error;
    void (*breakIt)(SmallMap&);
  };
  const Case cases[] = {
      {"No <MapMaker> component. Add <MapMaker.>", [](SmallMap& m) { Object::DestroyImmediate(m.maker); }},
      {"No Maps. Add Biomes to MapMaker.", [](SmallMap& m) { m.maker->biomes.reset(); }},
  };
  for (const Case& c : cases) {
    engine::testing::TestWorld tw;
    SmallMap map(tw);
    c.breakIt(map);
    // Long enough for the wait and the scroll to have run, so an unmoved view shows that neither
    // took effect.
    tw.Step(30);
    EXPECT_TRUE(tw.log().Contains(c.error, LogLevel::Error)) << c.error;
    EXPECT_TRUE(map.controller->MapLevelButtons().empty());
    EXPECT_EQ(map.scroll->verticalNormalizedPosition(), 0);
  }
  engine::testing::TestWorld tw;
  GameObject* plain = GameObject::Create("plain");
  // An emplaced value gets past the check for missing biomes, so the start reaches the one for the
  // RectTransform, which a plain object lacks.
  plain->AddComponent<MapMaker>()->biomes.emplace();
  plain->AddComponent<MapController>();
  tw.Step();
  EXPECT_TRUE(tw.log().Contains("MapMaker needs a RectTransform.", LogLevel::Error));
}

TEST(MapControllerStartTest, TheFirstControllerStaysAndAMapLoadedAgainBuildsAnew) {
  engine::testing::TestWorld tw;
  SmallMap map(tw);
  // A Ref turns false once its object is destroyed, which a raw pointer could not show.
  Ref<GameObject> second = CreateUIObject("again");
  second->AddComponent<MapMaker>()->biomes.emplace();
  second->AddComponent<MapController>();
  tw.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(MapController::Instance.get(), map.controller);
  EXPECT_FALSE(tw.log().Contains("MapMaker"));  // the duplicate did not start

  Object::Destroy(map.canvas->gameObject());
  // Destroy takes effect with the step. The old controller has to be gone before the new map is
  // made, or the new one would count as the duplicate.
  tw.Step();
  SmallMap again(tw);
  tw.Step();
  EXPECT_EQ(MapController::Instance.get(), again.controller);
  EXPECT_EQ(again.controller->MapLevelButtons().size(), 5u);
}

TEST(MapControllerStartTest, ControlActivityLocksAndRestoresTheButtons) {
  engine::testing::TestWorld tw;
  Prefs::SetInt("HighestLevel", 3);
  SmallMap map(tw);
  tw.Step();
  map.controller->SetControlActivity(false);
  for (const Ref<LevelButton>& b : map.controller->MapLevelButtons()) EXPECT_FALSE(b->button->interactable());
  map.controller->SetControlActivity(true);
  // Restoring brings back each button's own state; it does not unlock levels 4 and 5.
  EXPECT_EQ(States(map), "PPCLL");
}

// The scroll view shows 400 of the 600 content; the target is (p - 400/6) / 400 with p the
// button's height in the content.
TEST(MapControllerScrollTest, ItScrollsToTheCurrentButtonOverAQuarterSecond) {
  struct Case {
    int top;
    float target;
  };
  // Level 4 stands at 460, so its target is 393.3 / 400, about 0.983. Levels 5 and 1 are expected
  // at the limits 1 and 0.
  const Case cases[] = {{4, (460 - 400 / 6.0f) / 400}, {5, 1}, {1, 0}};
  for (const Case& c : cases) {
    engine::testing::TestWorld tw;
    Prefs::SetInt("HighestLevel", c.top);
    SmallMap map(tw);
    // Starts away from all three targets, so that both the wait and the later move show.
    map.scroll->SetVerticalNormalizedPosition(0.5f);
    tw.Step(6);  // the 0.1 s wait
    EXPECT_NEAR(map.scroll->verticalNormalizedPosition(), 0.5f, 1e-4) << c.top;
    tw.Step(20);
    EXPECT_NEAR(map.scroll->verticalNormalizedPosition(), c.target, 1e-4) << c.top;
  }
}

TEST(MapControllerScrollTest, WithoutAFiniteTargetTheMapStaysPut) {
  struct Case {
    const char* what;
    SmallMap::Options options;
    int top;
  };
  const Case cases[] = {
      {"no current button", {}, 0},
      {"one section", {.sections = {5}}, 3},
      {"no size", {.slotHeight = 0}, 3},
  };
  for (const Case& c : cases) {
    engine::testing::TestWorld tw;
    Prefs::SetInt("HighestLevel", c.top);
    SmallMap map(tw, c.options);
    map.scroll->SetVerticalNormalizedPosition(0.5f);
    // Read back and not taken as 0.5, because a view without size need not keep the value it was
    // given.
    const float before = map.scroll->verticalNormalizedPosition();
    tw.Step(30);
    EXPECT_EQ(map.scroll->verticalNormalizedPosition(), before) << c.what;
    // An unchanged position alone could hide a tween that is running without visible effect.
    EXPECT_FALSE(SimpleTweenRunning(map.controller->gameObject())) << c.what;
  }
  engine::testing::TestWorld tw;
  SmallMap unscrolled(tw, {.scrollView = false});
  tw.Step(10);
  EXPECT_TRUE(tw.log().Contains("no scrolling rect"));
}

// Taps go through the event system; the level flow has empty scenes to load.
class MapTapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Loading", "MainMenu", "Delivery", "MyTown", "map0"}) tw->scenes().AddToBuildList(name, [](Scene&) {});
    GameObject* managers = GameObject::Create("LevelManager");
    // The loads started by a tap must not take the flow with them, since the tests read isloading
    // afterwards.
    Object::DontDestroyOnLoad(managers);
    flow = managers->AddComponent<game::LevelController>();
    flow->m_deliData = map.data;
    auto* sound = GameObject::Create("SoundMaster")->AddComponent<SoundMaster>();
    sound->buttonClick = AudioClip::Create("click", 0.1f);
    // Opens levels 1 and 2 and leaves 3 locked. The record starts at 1, so a tap on 2 shows as a
    // change.
    Prefs::SetInt("HighestLevel", 2);
    map.data->level = 1;
    tw.Step();
  }
  void Tap(int level) {
    // The tap is scheduled for the coming frame; the second step leaves a frame for the reaction.
    tw.input().Tap(Time::frameCount() + 1, SmallMap::ScreenPoint(map.Level(level)));
    tw.Step(2);
  }
  int Clicks() { return AudioEngine::Current().nullBackend()->PlayCount("click"); }

  engine::testing::TestWorld tw;
  // Declared after tw, which it needs for its construction, and built before SetUp runs, so
  // map.data can be used there.
  SmallMap map{tw};
  game::LevelController* flow = nullptr;
};

TEST_F(MapTapTest, APassedOrCurrentLevelClicksAndLoadsIt) {
  Tap(2);
  EXPECT_EQ(map.data->level, 2);
  EXPECT_TRUE(flow->isloading);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_TRUE(tw.log().Contains("load scene : 2"));
}

TEST_F(MapTapTest, ALockedLevelDoesNothing) {
  Tap(3);
  EXPECT_EQ(map.data->level, 1);
  EXPECT_FALSE(flow->isloading);
  EXPECT_EQ(Clicks(), 0);
}

TEST_F(MapTapTest, WhileALevelLoadsATapIsIgnored) {
  // Keeps the first load under way while the second tap, two frames long, goes through.
  tw->scenes().SetLoadLatencyFrames(30);
  Tap(1);
  ASSERT_TRUE(flow->isloading);
  // Drops the message of the first tap, so that one found below could come just from the second.
  tw.log().ClearCapture();
  Tap(2);
  EXPECT_EQ(map.data->level, 1);
  EXPECT_FALSE(tw.log().Contains("load scene"));
  // The one click belongs to the first tap; an ignored tap makes no sound either.
  EXPECT_EQ(Clicks(), 1);
}

}  // namespace
}  // namespace Tarnix
