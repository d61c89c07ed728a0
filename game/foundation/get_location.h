#pragma once
#include <map>
#include <string>

#include "game/base/game_namespace.h"

namespace game {

// The country guessed from the device language when the network can't tell it. The codes are
// kept exactly as the records have always carried them, including the ones that are not the
// country's ISO code ("BJ" for Bulgarian, "HK" for Czech, "JR" for Greek, ...).
struct GetLocation {
  static const std::map<SystemLanguage, std::string>& COUTRY_CODES();
  // The row's code; a language without a row gives the code of Unknown ("US").
  static std::string ToCountryCode(SystemLanguage language);
};

}  // namespace game
