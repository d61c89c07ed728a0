/*
 * Turns a locale string into a SystemLanguage by table lookup. The locale is cut into lower-cased
 * subtags; the first is looked up in kCodes, and for Chinese alone the remaining ones then pick
 * the variant. Input that matches no code ends as Unknown rather than as an error. ToString stands
 * apart from this path and indexes kNames. The tables are constexpr, and nothing here keeps state
 * between calls.
 */
#include "engine/core/app/system_language.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace engine {

namespace {

constexpr std::array<std::string_view, static_cast<std::size_t>(SystemLanguage::Hindi) + 1> kNames{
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
static_assert(kNames.back() == "Hindi", "one name per enumerator, in order");

// Several rows may share a language, but a code belongs in one row only, since the search stops at
// the first match.
struct LanguageCode {
  std::string_view code;  // ISO 639-1, plus the legacy codes systems still report
  SystemLanguage language;
};

// Codes are in lower case because the subtag they are compared with has been lower-cased. The
// whole subtag has to match, so "eng" does not find "en". Chinese has one row; its variants come
// from ChineseVariant.
constexpr LanguageCode kCodes[] = {
    {"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian},    {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},       {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},       {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
    {"iw", SystemLanguage::Hebrew},        {"hi", SystemLanguage::Hindi},      {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},       {"lt", SystemLanguage::Lithuanian}, {"no", SystemLanguage::Norwegian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},   {"ru", SystemLanguage::Russian},
    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},     {"sl", SystemLanguage::Slovenian},
    {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},       {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values other than EOF, and a char above 127 can be negative,
  // hence the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Chinese needs the script or region: Hant and TW/HK/MO are traditional.
SystemLanguage ChineseVariant(const std::vector<std::string>& subtags) {
  // The first recognised subtag decides and unknown ones are skipped. A tag puts the script before
  // the region, so zh-Hans-HK stops at "hans" and gives ChineseSimplified whatever the region.
  for (const std::string& tag : subtags) {
    if (tag == "hant" || tag == "tw" || tag == "hk" || tag == "mo") return SystemLanguage::ChineseTraditional;
    if (tag == "hans" || tag == "cn" || tag == "sg") return SystemLanguage::ChineseSimplified;
  }
  return SystemLanguage::Chinese;
}

}  // namespace

std::string_view ToString(SystemLanguage language) {
  const auto index = static_cast<std::size_t>(language);
  return index < kNames.size() ? kNames[index] : "Unknown";
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
  // Codeset and modifier ("sr_RS.UTF-8@latin") do not change the language.
  locale = locale.substr(0, locale.find_first_of(".@"));

  std::vector<std::string> subtags;
  while (!locale.empty()) {
    const std::size_t end = locale.find_first_of("_-");
    subtags.push_back(Lower(locale.substr(0, end)));
    // The last subtag has no separator after it: npos + 1 would wrap to 0, remove nothing and loop
    // forever, so the rest is dropped whole.
    locale.remove_prefix(end == std::string_view::npos ? locale.size() : end + 1);
  }
  // front() below needs a subtag; an empty locale or ".UTF-8" arrives here with none.
  if (subtags.empty()) return SystemLanguage::Unknown;

  for (const LanguageCode& entry : kCodes) {
    if (entry.code != subtags.front()) continue;
    if (entry.language == SystemLanguage::Chinese) {
      subtags.erase(subtags.begin());
      return ChineseVariant(subtags);
    }
    return entry.language;
  }
  // "C" arrives here as "c", and "_US" with an empty first subtag.
  return SystemLanguage::Unknown;
}

}  // namespace engine
