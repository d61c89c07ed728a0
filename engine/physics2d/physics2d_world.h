#pragma once
#include <memory>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/core/object/layers.h"
#include "engine/core/world/world_system.h"
#include "engine/physics2d/raycast_hit2d.h"

namespace engine {

class Collider2D;
class World;
namespace detail {
class Physics2DEngine;
}

// The 2D physics of one World (world.System<Physics2DWorld>()), on Box2D. Each fixed step, after
// the 3D physics, it puts bodies and colliders where their transforms are, simulates, writes the
// poses of moving bodies back and gathers contacts; the callbacks follow in the fixed-step
// callback slot. Game code normally uses the Physics2D face; the rules are in collider2d.h and
// rigidbody2d.h.
class Physics2DWorld : public WorldSystem {
 public:
  explicit Physics2DWorld(World& world);
  ~Physics2DWorld() override;

  Vector2 gravity() const;
  void SetGravity(Vector2 gravity);
  bool queriesHitTriggers() const;
  void SetQueriesHitTriggers(bool hit);
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;

  std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask);
  std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, LayerMask mask);
  std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask);
  void SyncTransforms();

  // Engine-internal: colliders and bodies register here.
  detail::Physics2DEngine& engine() { return *engine_; }

 private:
  std::unique_ptr<detail::Physics2DEngine> engine_;
};

}  // namespace engine
