#pragma once
#include <vector>

#include "engine/render/light/light.h"
#include "game/base/game_namespace.h"

namespace game {

// Lights that burn only on night levels, such as lamps. It reads the level once, when it starts,
// so it belongs on an object that starts after the level set-up (in a level detail or on a
// spawned vehicle). Without a set-up map detail it changes nothing.
class SetLightOnNight : public Behaviour {
 public:
  std::vector<Ref<Light>> objectLights;

 protected:
  void Start() override { SetLight(); }

 private:
  void SetLight();
};

}  // namespace game
