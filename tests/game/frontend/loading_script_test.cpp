/*
 * Runs the loading scene under simulated frames and checks when it leaves for the menu and which
 * start-up events it sends. On a first run the story fades in, the skip button slides into place,
 * and loading waits for SkipStory; on a later run loading begins at once. The stored first-time
 * flag decides between the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui.h"
#include "game/frontend/loading/loading_script.h"
#include "game/services/data_log_manager.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// Notes the two start-up events; starts no lookup or database.
class EventLog : public DataLogManager {
 public:
  std::vector<std::string> events;
  void SendAOEvent(const std::string& country) override { events.push_back("open_app " + country); }
  void SendFOAEvent(const std::string& country) override { events.push_back("first_open_app " + country); }

 protected:
  void Start() override {}
  void Update() override {}
};

class LoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tw->assets().Register("User", [] { return std::make_unique<UserDataScriptableObject>(); });
    log = GameObject::Create("Log")->AddComponent<EventLog>();
    // Must survive the change to Menu, since the tests read its events afterwards.
    Object::DontDestroyOnLoad(log->gameObject());
    // The builder runs when the scene is loaded and refreshes the fixture's pointers, so script,
    // comic and skip are to be read after Open.
    tw->scenes().AddToBuildList("Loading", [this](Scene&) {
      user = tw->assets().Load<UserDataScriptableObject>("User");
      user->Country = "VN";
      GameObject* story = GameObject::Create("Story");
      comic = CreateUIObject<Image>("Comic", story->transform());
      comic->SetColor(Color(1, 1, 1, 0));
      skip = CreateUIObject("Skip")->GetComponent<RectTransform>();
      skip->SetAnchoredPosition({0, 300});
      script = CreateUIObject<Slider>("Bar")->gameObject()->AddComponent<LoadingScript>();
      script->LoadingSlider = script->GetComponent<Slider>();
      script->StoryPage = story;
      script->comicPage = comic;
      script->skipButton = skip;
      script->UserDataValue = user;
    });
    tw->scenes().AddToBuildList("Menu", [](Scene&) { GameObject::Create("MenuRoot"); });
  }
  void Open() {
    tw->scenes().LoadScene("Loading");
    tw.Step();
  }
  std::string Active() { return Scenes::GetActiveScene()->name(); }
  // Seconds until the menu takes over (counted from now), or -1 within `limit`.
  float SecondsToMenu(float limit = 12) {
    // A frame counts as 1/60 second, so the default limit of 12 allows 720 steps.
    for (int frame = 1; frame <= static_cast<int>(limit * 60); ++frame) {
      tw.Step();
      if (Active() == "Menu") return static_cast<float>(frame) / 60.0f;
    }
    return -1;
  }

  engine::testing::TestWorld tw;
  EventLog* log = nullptr;
  UserDataScriptableObject* user = nullptr;
  Image* comic = nullptr;
  RectTransform* skip = nullptr;
  LoadingScript* script = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(LoadingTest, AFirstRunShowsTheStoryAndLoadsOnlyAfterTheSkip) {
  Open();
  EXPECT_TRUE(script->StoryPage->activeSelf());
  tw.Step(29);  // 0.5 s
  EXPECT_NEAR(comic->color().a, 0, 0.05f);
  tw.Step(60);  // 1.5 s
  EXPECT_NEAR(comic->color().a, 1, 1e-3);
  EXPECT_NEAR(skip->anchoredPosition().y, 300, 1e-3);
  tw.Step(61);  // 2.5 s (the slide starts the frame after the fade ends)
  EXPECT_NEAR(skip->anchoredPosition().y, -200, 1e-3);
  // Five more seconds, longer than a later run needs to reach the menu, show that loading does not
  // start by itself.
  tw.Step(300);
  EXPECT_EQ(Active(), "Loading");
  EXPECT_FALSE(script->startLoadScene);
  EXPECT_TRUE(log->events.empty());

  script->SkipStory();
  script->SkipStory();  // a second tap sends nothing and loads nothing more
  EXPECT_FALSE(script->StoryPage->activeSelf());
  EXPECT_EQ(log->events, Events{"first_open_app VN"});
  const float took = SecondsToMenu();
  EXPECT_GE(took, 4.0f);
  EXPECT_EQ(log->events, (Events{"first_open_app VN", "open_app VN"}));
  tw.SimulateKill();
  EXPECT_EQ(Prefs::GetInt(LoadingScript::kFirstTimeKey, 1), 0);  // saved at the skip
}

TEST_F(LoadingTest, ALaterRunLoadsAtOnceAndSendsOnlyOpenApp) {
  Prefs::SetInt(LoadingScript::kFirstTimeKey, 0);
  Open();
  EXPECT_FALSE(script->StoryPage->activeSelf());
  const float took = SecondsToMenu();
  // The wait has a lower bound as well: the menu may appear from frame 240 on, and before frame
  // 270.
  EXPECT_GE(took, 4.0f);
  EXPECT_LT(took, 4.5f);
  EXPECT_EQ(log->events, Events{"open_app VN"});
}

// The flag changes at the skip and not when the story opens, so a kill two seconds in leaves it
// reading 1 and the next start counts as a first run.
TEST_F(LoadingTest, QuittingDuringTheStoryShowsItAgain) {
  Open();
  tw.Step(120);
  tw.SimulateKill();
  EXPECT_EQ(Prefs::GetInt(LoadingScript::kFirstTimeKey, 1), 1);
  Open();
  EXPECT_TRUE(script->StoryPage->activeSelf());
}

}  // namespace
}  // namespace game
