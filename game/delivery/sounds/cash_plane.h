#pragma once
#include "engine/audio/audio_clip.h"
#include "game/base/game_namespace.h"

namespace game {

// The coin dropped behind the vehicle at speed, on a child of the coin object: from its start it
// spins about its own z once every rotateSpeed seconds, sounds (with a light haptic tap when
// vibration is on) and rises kRise units in kRiseTime, then the whole coin is destroyed.
class CashPlane : public Behaviour {
 public:
  float rotateSpeed = 1;  // seconds per turn
  AudioClipPtr tingSound;

  static constexpr float kRise = 10;
  static constexpr float kRiseTime = 1;

 protected:
  void Start() override;
};

}  // namespace game
