#pragma once

#include <string_view>

namespace engine {

// The player's language, as the system reports it.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,  // no script or region given
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hindi,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Unknown,
};

// The enumerator's name, e.g. "ChineseSimplified".
std::string_view ToString(SystemLanguage language);

// Maps a POSIX locale ("pt_BR.UTF-8", "sr_RS@latin") or a language tag
// ("zh-Hant-TW") to a language. "C", "POSIX", empty and unlisted languages
// give Unknown.
SystemLanguage LanguageFromLocale(std::string_view locale);

}  // namespace engine
