#pragma once
#include <vector>

#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer/trail_renderer.h"
#include "game/base/game_namespace.h"

namespace game {

// Exhaust smoke (idle or driving) and skid trails (while no finger is on the screen), updated
// when the touch input's `move` changes.
class DeliveryVehicleParticleController : public Behaviour {
 public:
  Ref<ParticleSystem> idleSmoke;
  Ref<ParticleSystem> moveSmoke;
  std::vector<Ref<TrailRenderer>> skidMarks;
  bool move = false;  // the last seen value of the touch input's move

  // What becoming active does: not moving, idle smoke; the skid trails are left as they are.
  void _Default();

 protected:
  void OnEnable() override { _Default(); }
  void Update() override;

 private:
  void SetSmoke();
  void SetSkids();
};

}  // namespace game
