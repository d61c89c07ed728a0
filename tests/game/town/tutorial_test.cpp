/*
 * Checks the first-visit tutorial by playing it on a small canvas with scripted translation
 * replies. Each test makes a rig, sets prefs or the translator where the case needs it, then calls
 * Build(), which wires the scene and runs the frame that shows the first line. From there a test
 * moves on with NextDialog(), fires unlock events on the hub or answers translation requests, and
 * reads back the text, the font, the pointer and the character. The rig's world holds the prefs
 * and the log, so what one test saves does not reach the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/extras/localization/localization.h"
#include "engine/extras/localization/scripted_translator.h"
#include "engine/ui/ui.h"
#include "game/town/tutorial/my_tower_tutorial.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using engine::Localization;
using engine::ScriptedTranslator;

// The first-visit tutorial on a canvas of its own: three lines (the second's action points at a
// plot, the last one's saves), a pointer, a character dialog, the hub. Prefs and the translator
// are set before Build().
struct TutorialRig {
  // Declared first, so it is built before the other members and destroyed after them.
  engine::testing::TestWorld tw;
  std::shared_ptr<ScriptedTranslator> translator = std::make_shared<ScriptedTranslator>();
  MyTowerEventsController* hub = nullptr;
  MyTowerTutorial* tutorial = nullptr;
  MyTownTutorialUI* view = nullptr;
  GameObject* character = nullptr;
  GameObject* plot = nullptr;
  std::vector<std::string> actions;

  TutorialRig() {
    // Build() loads the hub by this name, so it has to be registered by then.
    tw->assets().Register<MyTowerEventsController>("Hub");
    Localization* loc = Localization::Current();
    loc->AddLanguage("en", "English");
    loc->AddLanguage("de", "Deutsch");
    // German as the current language is what gives the English lines something to be translated
    // into; the requests then go from "en" to "de".
    loc->SetLanguage("de");
    loc->SetTranslator(translator);
  }

  void Build() {
    hub = Assets::Load<MyTowerEventsController>("Hub");
    GameObject* camGO = GameObject::Create("Camera");
    camGO->transform()->SetPosition({0, 0, -10});
    auto* camera = camGO->AddComponent<engine::Camera>();
    plot = GameObject::Create("Plot");

    engine::Canvas* canvas = engine::CreateCanvas();
    // Built inactive, so that the editor-set fields are in place before Awake.
    GameObject* root = engine::CreateUIObject("Tutorial", canvas->transform());
    root->SetActive(false);
    view = root->AddComponent<MyTownTutorialUI>();
    tutorial = root->AddComponent<MyTowerTutorial>();
    view->mainCamera = camera;
    view->dialogText = engine::CreateUIObject<engine::Text>("Line", root->transform());
    // Any name other than "Default" would do: the tests tell a translated line from one left in
    // English by whether this font is still set.
    view->dialogText->font = "Rounded";
    auto* pointer = engine::CreateUIObject<engine::Image>("Pointer", root->transform());
    pointer->GetComponent<engine::RectTransform>()->SetSizeDelta({40, 60});
    view->pointer = pointer->GetComponent<engine::RectTransform>();
    character = engine::CreateUIObject("Character", canvas->transform());
    // The character hangs under the canvas, not under the tutorial's root, so its active flag can
    // still be read after the root is destroyed. It starts hidden, so that finding it active means
    // the tutorial showed it.
    character->SetActive(false);
    tutorial->characterDialog = character;
    tutorial->myTownEvent = hub;
    for (const char* line : {"Welcome!", "Tap <b>Unlock</b> here.", "Have fun!"}) tutorial->dialogs.push_back({line, {}});
    const Ref<GameObject> target = plot;
    // The actions capture `this`, so the rig must stay where it was built. Only this first action
    // writes to `actions`; the other two show themselves through the pointer and the saved pref.
    tutorial->dialogs[0].dialogEvent.Add([this] { actions.push_back("first"); }, tutorial);
    tutorial->dialogs[1].dialogEvent.Add([this, target] { view->FocusPointer(target.get()); }, view);
    tutorial->dialogs[2].dialogEvent.Add([this] { tutorial->SaveTutorial(); }, tutorial);
    root->SetActive(true);
    tw.Step();  // Start shows the first line
  }

  std::string line() const { return view->dialogText->text(); }
  std::string font() const { return view->dialogText->font; }
  bool pointing() const { return view->pointer->gameObject()->activeSelf(); }
};

TEST(MyTowerTutorialTest, LinesShowInOrderAndRunTheirActionsThenItIsDoneForGood) {
  TutorialRig rig;
  // With no translator the lines stay in English, so they can be compared with the literals given
  // in Build().
  rig.translator->SetAvailable(false);
  rig.Build();
  EXPECT_EQ(rig.line(), "Welcome!");
  EXPECT_EQ(rig.actions, std::vector<std::string>{"first"});
  EXPECT_FALSE(rig.pointing());
  rig.tutorial->NextDialog();
  EXPECT_TRUE(rig.pointing());
  rig.tutorial->NextDialog();
  EXPECT_EQ(rig.line(), "Have fun!");
  // The third line's action has saved this key, the same one that keeps a later tutorial hidden.
  EXPECT_EQ(engine::Prefs::GetInt("FirstTimeOpenMyTown"), 1);
  rig.tutorial->NextDialog();  // past the last line: nothing
  EXPECT_EQ(rig.line(), "Have fun!");
  // Four lines were asked for, one by the first frame and three by NextDialog(), yet the index
  // stops at 3, the number of lines.
  EXPECT_EQ(rig.tutorial->dialogIndex, 3);
  // Still one entry: moving on, even past the end, did not run the first line's action again.
  EXPECT_EQ(rig.actions.size(), 1u);
}

TEST(MyTowerTutorialTest, ThePointerGoesAtTheFirstUnlockTapAndTheCharacterComesAtTheFirstConfirmedUnlock) {
  TutorialRig rig;
  rig.Build();
  rig.tutorial->NextDialog();
  // Only the second line turns the pointer on. Without this check, finding it off after the unlock
  // tap would prove nothing.
  ASSERT_TRUE(rig.pointing());
  // A refusal must not use up the one-time reaction: the accepted confirm further down still has
  // to bring the character.
  rig.hub->ConfirmUnlock("bakery", false);  // refused: no cheering yet
  EXPECT_FALSE(rig.character->activeSelf());
  rig.hub->UnlockBuilding("bakery");
  EXPECT_FALSE(rig.pointing());
  rig.hub->ConfirmUnlock("bakery", true);
  EXPECT_TRUE(rig.character->activeSelf());
  // Hidden by hand, so that a second showing would be noticed.
  rig.character->SetActive(false);
  rig.hub->ConfirmUnlock("garage", true);  // once only
  EXPECT_FALSE(rig.character->activeSelf());
  // Both events end with no listeners, so the tutorial has taken itself off the hub once each had
  // done its work.
  EXPECT_TRUE(rig.hub->onUnlockBuilding.empty());
  EXPECT_TRUE(rig.hub->onUnlockConfirm.empty());
}

// Each reply replaces its own line, whatever the order; a failing or empty one keeps the English
// line in the default font; markup of a reply is not ours and is stripped.
TEST(MyTowerTutorialTest, RepliesArriveInAnyOrderAndReplaceTheirOwnLines) {
  TutorialRig rig;
  rig.Build();
  // All three lines are requested up front, before any NextDialog(), and request i belongs to line
  // i.
  ASSERT_EQ(rig.translator->requestCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rig.translator->request(i).sourceLanguage, "en");
    EXPECT_EQ(rig.translator->request(i).targetLanguage, "de");
  }
  EXPECT_EQ(rig.line(), "Welcome!");
  // The last line is answered first and the middle one fails, while the line on show is still
  // waiting. The colour tags must go but the text between them stays, which leaves "Viel Spaß!".
  rig.translator->Reply(2, "Viel <color=red>Spaß</color>!");
  rig.translator->Fail(1, "quota exceeded");
  rig.tw.Step();
  EXPECT_EQ(rig.line(), "Welcome!");  // its own reply has not come
  rig.translator->Reply(0, "Willkommen!");
  rig.tw.Step();
  EXPECT_EQ(rig.line(), "Willkommen!");  // the line on show changes at once
  EXPECT_EQ(rig.font(), "Rounded");
  rig.tutorial->NextDialog();
  // The failed line keeps its own <b> tags, since only replies are stripped.
  EXPECT_EQ(rig.line(), "Tap <b>Unlock</b> here.");
  EXPECT_EQ(rig.font(), "Default");
  EXPECT_TRUE(rig.tw.log().Contains("line 2 stays in English: quota exceeded", engine::LogLevel::Warning));
  rig.tutorial->NextDialog();
  EXPECT_EQ(rig.line(), "Viel Spaß!");
  EXPECT_EQ(rig.font(), "Rounded");
  EXPECT_EQ(rig.tutorial->translateDialogs,
            (std::vector<std::string>{"Willkommen!", "Tap <b>Unlock</b> here.", "Viel Spaß!"}));
}

TEST(MyTowerTutorialTest, AnEmptyReplyKeepsTheEnglishLine) {
  TutorialRig rig;
  rig.Build();
  // Nothing is left of this reply once its tags are stripped, so it has to count as empty although
  // the string itself is not.
  rig.translator->Reply(0, "<b></b>");
  rig.tw.Step();
  EXPECT_EQ(rig.line(), "Welcome!");
  EXPECT_EQ(rig.font(), "Default");
}

TEST(MyTowerTutorialTest, WithoutTranslationTheEnglishLinesShowInTheDefaultFont) {
  TutorialRig rig;
  rig.translator->SetAvailable(false);
  rig.Build();
  // An unavailable translator is not asked at all, rather than asked and left to fail.
  EXPECT_EQ(rig.translator->requestCount(), 0);
  EXPECT_EQ(rig.line(), "Welcome!");
  EXPECT_EQ(rig.font(), "Default");
}

TEST(MyTowerTutorialTest, OnceDoneItStaysHiddenAndAsksForNothing) {
  TutorialRig rig;
  // Set after the rig has made its world, whose prefs these are, and before Build() runs the
  // tutorial's first frame.
  engine::Prefs::SetInt("FirstTimeOpenMyTown", 1);
  rig.Build();
  EXPECT_FALSE(rig.tutorial->gameObject()->activeSelf());
  EXPECT_EQ(rig.translator->requestCount(), 0);
  EXPECT_TRUE(rig.actions.empty());
  EXPECT_TRUE(rig.hub->onUnlockConfirm.empty());
  EXPECT_TRUE(rig.hub->onUnlockBuilding.empty());
}

// Destroyed before any reply or unlock: the hub forgets it and late replies are dropped.
TEST(MyTowerTutorialTest, ADestroyedTutorialLeavesTheHubAndHearsNoLateReply) {
  TutorialRig rig;
  rig.Build();
  engine::Object::Destroy(rig.tutorial->gameObject());
  // A frame passes so that the destruction has taken effect before the hub's listeners are looked
  // at.
  rig.tw.Step();
  EXPECT_TRUE(rig.hub->onUnlockConfirm.empty());
  EXPECT_TRUE(rig.hub->onUnlockBuilding.empty());
  // All three requests are still open here, so each reply comes for a tutorial that is gone.
  rig.translator->ReplyAll();
  rig.tw.Step();
  rig.hub->ConfirmUnlock("bakery", true);
  EXPECT_FALSE(rig.character->activeSelf());
}

}  // namespace
}  // namespace game
