#pragma once
#include <string>

#include "game/base/game_namespace.h"

namespace game {

// Identifies a driver template.
class Player : public Behaviour {
 public:
  std::string playerID;
};

}  // namespace game
