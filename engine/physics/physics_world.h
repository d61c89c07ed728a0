#pragma once
#include <memory>
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/core/object/layers.h"
#include "engine/core/world/world_system.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class World;
namespace detail {
class PhysicsScene;
}

// Whether a query hits trigger colliders; UseGlobal follows queriesHitTriggers (true by default).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The 3D physics of one World, on Bullet: its colliders, rigid bodies and joints. Made on first use
// (world.System<PhysicsWorld>()). Every fixed step it reads the transforms of static colliders and
// kinematic bodies, simulates (frame_order::kPhysics3DSimulate), writes dynamic bodies back to their
// transforms, and delivers the contact callbacks gathered in the step (FixedCallbacks). Game code
// reaches it through the Physics static face (physics.h).
//
// Queries see colliders where the last step (or SyncTransforms) put them; colliders added or
// changed since are built before a query runs. Degenerate queries (zero direction, non-finite
// input, a non-positive distance or radius, a mask of no layer) hit nothing.
class PhysicsWorld : public WorldSystem {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;

  Vector3 gravity() const;
  void SetGravity(Vector3 gravity);
  // The layer collision matrix: layers 0..31, all colliding by default, symmetric.
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
  bool GetIgnoreLayerCollision(int layer1, int layer2) const;
  bool queriesHitTriggers() const;
  void SetQueriesHitTriggers(bool hit);

  // The nearest hit along the ray; `hit` may be null.
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, LayerMask mask,
               QueryTriggerInteraction triggers);
  // One hit per collider, nearest first.
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                     QueryTriggerInteraction triggers);
  void RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask, QueryTriggerInteraction triggers,
                  std::vector<RaycastHit>& hits);
  // Colliders overlapping the sphere, in creation order.
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask, QueryTriggerInteraction triggers);
  // The nearest collider the swept sphere meets; colliders it overlaps at the start are not hit.
  bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit, float maxDistance,
                  LayerMask mask, QueryTriggerInteraction triggers);

  // What the fixed step runs; exposed for tools and benchmarks.
  void Simulate(float step);
  void DeliverCallbacks();
  // Brings the simulation to the transforms now, without stepping.
  void SyncTransforms();

  // Engine-internal: the Bullet side, for the physics components.
  detail::PhysicsScene& scene() { return *scene_; }

 private:
  std::unique_ptr<detail::PhysicsScene> scene_;
};

}  // namespace engine
