#pragma once
#include "game/foundation/game_namespace.h"

namespace game {

// The vehicle's trigger handler; while isImmortal is set, trap contacts are ignored.
class VehicleColliderDetector : public Behaviour {
 public:
  bool isImmortal = false;
  float imortalTime = 0;  // length of the last immunity started; written, not read
};

}  // namespace game
