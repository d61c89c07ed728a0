/*
 * Exercises language selection, table lookup and the component that applies one chosen language.
 * The tests share a setup of three languages in which the first one added becomes current, and a
 * listener collects the codes of later changes. Text is looked up in the current language's table
 * unless a code is passed, and a missing entry yields the key itself.
 */
#include "engine/extras/localization/localization.h"

#include <gtest/gtest.h>

#include "engine/core/object/game_object.h"
#include "engine/extras/localization/language_setter.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

struct Languages {
  TestWorld tw;
  // Bound from tw, so tw has to be declared before it.
  Localization& loc = tw->System<Localization>();
  std::vector<std::string> changes;
  Languages() {
    loc.AddLanguage("en", "English");
    loc.AddLanguage("vi", "Tiếng Việt");
    loc.AddLanguage("ja", "日本語");
    // Subscribed after the languages are added, so the list holds only what later calls announce.
    // The lambda captures this, so the struct must not be copied or moved.
    loc.languageChanged.Add([this](const Language& l) { changes.push_back(l.code); });
  }
};

TEST(LocalizationTest, FirstLanguageIsCurrentAndChangesAreAnnouncedOnce) {
  Languages w;
  EXPECT_EQ(w.loc.currentLanguageCode(), "en");
  EXPECT_EQ(w.loc.currentLanguage(), "English");
  EXPECT_TRUE(w.loc.SetLanguage("vi"));
  EXPECT_TRUE(w.loc.SetLanguage("vi"));  // already current: no event
  EXPECT_FALSE(w.loc.SetLanguage("xx"));
  EXPECT_TRUE(w.tw.log().Contains("unknown language 'xx'", LogLevel::Warning));
  EXPECT_EQ(w.loc.currentLanguage(), "Tiếng Việt");
  EXPECT_EQ(w.changes, (std::vector<std::string>{"vi"}));
  EXPECT_EQ(Localization::Current(), &w.loc);
}

TEST(LocalizationTest, TranslateFallsBackToTheKey) {
  Languages w;
  w.loc.AddTable("en", {{"play", "Play"}, {"shop", "Shop"}});
  EXPECT_TRUE(w.loc.AddTableFromJson("vi", R"({"play": "Chơi"})"));
  // A value that is not a string is refused like malformed text, with one error logged for each.
  // Japanese therefore has no entries when the cases below run.
  EXPECT_FALSE(w.loc.AddTableFromJson("ja", R"({"play": 3})"));
  EXPECT_FALSE(w.loc.AddTableFromJson("ja", "not json"));
  EXPECT_EQ(w.tw.log().Count(LogLevel::Error), 2);

  struct Case {
    const char* language;
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {"en", "play", "Play"}, {"en", "quit", "quit"}, {"vi", "play", "Chơi"},
      {"vi", "shop", "shop"},  // no Vietnamese entry: the key, not the English text
      {"ja", "play", "play"},
  };
  for (const Case& c : cases) {
    w.loc.SetLanguage(c.language);
    EXPECT_EQ(w.loc.Translate(c.key), c.text) << c.language << " " << c.key;
  }
  w.loc.AddTable("en", {{"play", "PLAY"}});  // later values win
  // The loop left Japanese current, so the explicit code is what selects the English table here.
  EXPECT_EQ(w.loc.Translate("play", "en"), "PLAY");
}

TEST(LanguageSetterTest, AppliesItsLanguageAlsoAsANamedOperation) {
  Languages w;
  GameObject* button = GameObject::Create("ja button");
  auto* setter = button->AddComponent<LanguageSetter>();
  setter->SetLanguageCode("ja");
  EXPECT_EQ(setter->languageName(), "日本語");
  EXPECT_FALSE(setter->isCurrent());
  EXPECT_TRUE(setter->CallOperation("Apply"));
  EXPECT_TRUE(setter->isCurrent());
  EXPECT_EQ(w.changes, (std::vector<std::string>{"ja"}));

  setter->SetLanguageCode("ko");  // not listed: its name is the code, applying changes nothing
  EXPECT_EQ(setter->languageName(), "ko");
  setter->Apply();
  EXPECT_EQ(w.loc.currentLanguageCode(), "ja");
}

}  // namespace
}  // namespace engine::testing
