#pragma once
#include <string>

#include "game/foundation/game_namespace.h"

namespace game {

// Identifies a driver template.
class Player : public Behaviour {
 public:
  std::string playerID;
};

}  // namespace game
