#pragma once
#include "game/base/game_namespace.h"
#include "game/delivery/traffic/vehicle_trap.h"

namespace game {

// On a renderer of a traffic car: a camera seeing it marks the car as seen; once no camera sees
// it any more, a car that was seen goes back to the pool. A car never seen stays out until it is
// seen and lost again. Before a reused car has placed itself its body still stands where its
// last life ended, so a camera seeing it then does not count: it would send the car back the
// moment placement moves it out of view.
class VehicleTrapVisibleChecker : public Behaviour {
 public:
  Ref<VehicleTrap> vehicleTrap;

  void OnBecameVisible() override;
  void OnBecameInvisible() override;
};

}  // namespace game
