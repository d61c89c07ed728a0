#pragma once
#include "game/base/game_namespace.h"

namespace game {

// The hazard marker on the straight branch beyond a three-way junction: it crashes the player's
// vehicle only while the vehicle drives a three-way lane (one straight and two turn lists) and
// still has the straight branch chosen, so turning at the junction avoids it.
class Way3Trap : public Behaviour {
 public:
  void _SetVehicleCrash();
};

}  // namespace game
