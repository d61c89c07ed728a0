#pragma once
#include "game/base/game_namespace.h"

namespace game {

// A hazard marker on an obstacle, a road barrier or a traffic car: its contact crashes the
// player's vehicle (see VehicleColliderDetector). Its collider is armed in the frame after the
// marker is enabled, so one switched off by a crash comes back when a pooled car is reused.
class TrapHit : public Behaviour {
 public:
  bool setup = false;         // collider switch-on pending
  bool hideCollider = false;  // switch the collider off once it has crashed the vehicle

  // The frame step's switch-on: a pending one enables the marker's collider.
  void _SetUP();
  // Crashes the spawned vehicle against this marker, then hides the collider if asked.
  void _SetVehicleCrash();

 protected:
  void OnEnable() override { setup = true; }
  void Update() override { _SetUP(); }
};

}  // namespace game
