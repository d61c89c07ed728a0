#pragma once
#include "game/base/game_namespace.h"
#include "game/delivery/traffic/trap_marker_list.h"

namespace game {

class VehicleTrap;
class VehicleTrapsManager;

// What a traffic car's two marker sensors (the side obstacle detectors and the road-end detector)
// share: they collect hazard markers (TrapHit) while a collider stays in their trigger, skipping
// the car's own colliders (VehicleTrap::seftColliders); drop a marker whose collider leaves; start
// empty when enabled; and after every frame drop each entry that is gone (destroyed, or its object
// inactive). The clean-up runs at the end of the frame, after rendering, so that a car pooled when
// it was last seen is dropped before the spawner can hand it out again. The spawner runs it for
// every enabled sensor (a car coming out starts no routine); a sensor runs its own only while no
// active spawner exists.
class VehicleTrapSensor : public Behaviour {
 public:
  Ref<VehicleTrap> vehicleTrap;

  void OnTriggerStay(Collider* other) override { _DetectTrap(other); }
  void OnTriggerExit(Collider* other) override;
  virtual void ForgetGoneMarkers() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // One of the car's own colliders.
  bool IsOwnCollider(const Collider* collider) const;
  // Called after a marker is added: the spawner's sweep then looks at the lists again.
  void MarkerTaken();
  virtual void _DetectTrap(Collider* col) = 0;
  virtual void ForgetMarker(const TrapHit* marker) = 0;
  virtual void ForgetAll() = 0;

 private:
  Coroutine CleanUpEachFrame();

  Ref<VehicleTrapsManager> sweeper_;  // the spawner that sweeps this sensor, while enabled
};

}  // namespace game
