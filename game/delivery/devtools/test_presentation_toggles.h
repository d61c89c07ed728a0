#pragma once
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer/skinned_mesh_renderer.h"
#include "game/base/game_namespace.h"

namespace game {

// One-shot skin swap: the frame `change` is set, it is cleared and `from` takes the shared mesh of
// `to` and its shared materials. A request without both renderers is logged and dropped.
class TestChangeSkinnedMesh : public Behaviour {
 public:
  bool change = false;
  Ref<SkinnedMeshRenderer> from;
  Ref<SkinnedMeshRenderer> to;

 protected:
  void Update() override;
};

// The vehicle's smoke by hand: with `move` set the moving smoke plays instead of the idle one, and
// back when it is cleared. Without both systems it says so once and does nothing.
class TestVehicleSmoke : public Behaviour {
 public:
  Ref<ParticleSystem> idleSmoke;
  Ref<ParticleSystem> moveSmoke;
  bool move = false;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace game
