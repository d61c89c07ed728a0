#pragma once
#include "game/base/game_namespace.h"

namespace game {

// The vehicle's trigger handler. For every collider that enters, in this order, whatever the
// vehicle's state: the end of the road opens the win screen; a pick-up point and a customer take
// their package, with a soft haptic tap; a trap (TrapHit) crashes the vehicle unless it is
// immune; the straight branch's trap of a three-way junction (Way3Trap) tries to crash it even
// while immune. A trap contact makes the vehicle immune for kCrashImmunity seconds, raises the
// crash sound event and gives a rigid tap, even when the trap ends up not crashing it. Haptic
// taps play only while the audio manager's vibration switch is on.
//
// Immunity has two independent sources: isImmortal, which the puzzle offer holds while it is
// open, and a time until which trap contacts are ignored, which only ever grows.
class VehicleColliderDetector : public Behaviour {
 public:
  bool isImmortal = false;
  float imortalTime = 0;       // length of the last immunity started; written, not read
  float immortalUntil = 0;     // game time until which trap contacts are ignored

  static constexpr float kCrashImmunity = 3;

  // Immune for `time` seconds from now; an immunity that lasts longer is kept.
  void SetImmortal(float time);
  bool IsImmune() const;

  void OnTriggerEnter(Collider* other) override;

 private:
  void TrapContact();
};

}  // namespace game
