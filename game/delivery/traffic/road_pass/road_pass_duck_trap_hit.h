#pragma once
#include "game/base/game_namespace.h"

namespace game {

// On a duck's trigger: the player's vehicle (a collider carrying a VehicleColliderDetector)
// entering it while the player is driving (MovementDriver::canMove) is crashed against the duck
// through its follower's _SetCrash, directly: without the vehicle trigger's immunity, crash sound
// and vibration. While steering is off (during a crash, say) nothing happens. The duck walks on.
class RoadPassDuckTrapHit : public Behaviour {
 public:
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace game
