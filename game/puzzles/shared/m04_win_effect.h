#pragma once
#include "engine/render/particles/particle_system.h"
#include "game/base/game_namespace.h"

namespace game {

// A victory's particles, shared by several puzzles: they play each time the component is enabled.
class m04_winEffect : public Behaviour {
 public:
  Ref<ParticleSystem> _winEffect;

 protected:
  void OnEnable() override {
    if (_winEffect) _winEffect->Play();
  }
};

}  // namespace game
