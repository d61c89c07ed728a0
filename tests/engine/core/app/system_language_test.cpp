/*
 * Pins the two conversions around SystemLanguage: value to name with ToString, and locale string
 * to value with LanguageFromLocale. The first test fixes the enum's numbering by position, the
 * second walks a table of locale spellings, and the third checks that the locale lookup can
 * produce each value. The first and third take Hindi as the highest value, so a language added
 * after it calls for changes to both.
 */
#include "engine/core/app/system_language.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace engine {
namespace {

TEST(SystemLanguageTest, ToStringNamesEveryLanguage) {
  // In the platform's numbering.
  const char* const names[] = {
      "Afrikaans",
      "Arabic",
      "Basque",
      "Belarusian",
      "Bulgarian",
      "Catalan",
      "Chinese",
      "Czech",
      "Danish",
      "Dutch",
      "English",
      "Estonian",
      "Faroese",
      "Finnish",
      "French",
      "German",
      "Greek",
      "Hebrew",
      "Hungarian",
      "Icelandic",
      "Indonesian",
      "Italian",
      "Japanese",
      "Korean",
      "Latvian",
      "Lithuanian",
      "Norwegian",
      "Polish",
      "Portuguese",
      "Romanian",
      "Russian",
      "SerboCroatian",
      "Slovak",
      "Slovenian",
      "Spanish",
      "Swedish",
      "Thai",
      "Turkish",
      "Ukrainian",
      "Vietnamese",
      "ChineseSimplified",
      "ChineseTraditional",
      "Unknown",
      "Hindi",
  };
  // Hindi has to be 43 here, because the table holds 44 names. A size mismatch stops the test
  // before the loop, so the casts below never go past Hindi and no name is left unchecked.
  ASSERT_EQ(std::size(names), static_cast<std::size_t>(SystemLanguage::Hindi) + 1);
  for (std::size_t i = 0; i < std::size(names); ++i) {
    EXPECT_EQ(ToString(static_cast<SystemLanguage>(i)), names[i]);
  }
}

TEST(SystemLanguageTest, LanguageFromLocale) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // Letter case, separator and encoding suffix make no difference: PT_br.utf8 and pt-BR both give
  // Portuguese. The region does count for Chinese, where zh alone stays generic. A language code
  // has to match whole, so eng is Unknown rather than English.
  const Case cases[] = {
      {"en_US.UTF-8", SystemLanguage::English},
      {"de_DE", SystemLanguage::German},
      {"fr", SystemLanguage::French},
      {"pt-BR", SystemLanguage::Portuguese},
      {"PT_br.utf8", SystemLanguage::Portuguese},
      {"nb_NO.UTF-8", SystemLanguage::Norwegian},
      {"nn_NO", SystemLanguage::Norwegian},
      {"sr_RS@latin", SystemLanguage::SerboCroatian},
      {"hr_HR", SystemLanguage::SerboCroatian},
      {"he_IL", SystemLanguage::Hebrew},
      {"iw_IL", SystemLanguage::Hebrew},
      {"eu_ES", SystemLanguage::Basque},
      {"fo_FO", SystemLanguage::Faroese},
      {"hi_IN", SystemLanguage::Hindi},
      {"zh", SystemLanguage::Chinese},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_TW.Big5", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh-Hant-CN", SystemLanguage::ChineseTraditional},  // the script wins over the region
      {"C", SystemLanguage::Unknown},
      {"C.UTF-8", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
      {"eng", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale << " gave " << ToString(LanguageFromLocale(c.locale));
  }
}

// The game maps every language to a country; none should be unreachable.
TEST(SystemLanguageTest, EveryLanguageHasALocale) {
  // A set drops duplicates, so two codes that gave the same language would leave the count short.
  // The 44 codes must therefore give 44 different languages; C supplies Unknown.
  std::set<SystemLanguage> reached;
  for (const char* code : {"af", "ar", "eu", "be", "bg", "ca", "zh", "zh_CN", "zh_TW", "cs", "da", "nl", "en", "et", "fo",
                           "fi", "fr", "de", "el", "he", "hi", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no",
                           "pl", "pt", "ro", "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "C"}) {
    reached.insert(LanguageFromLocale(code));
  }
  EXPECT_EQ(reached.size(), static_cast<std::size_t>(SystemLanguage::Hindi) + 1);
}

}  // namespace
}  // namespace engine
