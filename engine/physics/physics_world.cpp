/*
 * Forwards each query, setting and step to one detail::PhysicsScene, which holds the state, and
 * ties that scene to the World's frame. The constructor hooks two points of the fixed step: one
 * simulates, the other hands out the contact callbacks gathered by then. Queries and settings go
 * straight to the scene at the time of the call.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/world/world.h"
#include "engine/physics/detail/physics_scene.h"

namespace engine {

// The scene is built in the initializer list, so it exists before a hook can run. The hooks
// capture this object and the World by address, so both must outlive the last hook run.
PhysicsWorld::PhysicsWorld(World& world) : scene_(std::make_unique<detail::PhysicsScene>()) {
  // The step length is read when the hook runs, not when it is added, so a changed fixedDeltaTime
  // counts from the next step on.
  world.AddHook(frame_order::kPhysics3DSimulate,
                [this, &world] { Simulate(static_cast<float>(world.time().fixedDeltaTime)); });
  world.AddHook(frame_order::kPhysics3DCallbacks, [this] { DeliverCallbacks(); });
}

// Defaulted here because unique_ptr needs the complete PhysicsScene to delete it, and the header
// only forward-declares that type.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const { return scene_->gravity(); }
void PhysicsWorld::SetGravity(Vector3 gravity) { scene_->SetGravity(gravity); }
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) { scene_->IgnoreLayerCollision(a, b, ignore); }
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return scene_->GetIgnoreLayerCollision(a, b); }
bool PhysicsWorld::queriesHitTriggers() const { return scene_->queriesHitTriggers(); }
void PhysicsWorld::SetQueriesHitTriggers(bool hit) { scene_->SetQueriesHitTriggers(hit); }

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) {
  return scene_->Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                                 QueryTriggerInteraction triggers) {
  return scene_->RaycastAll(origin, direction, maxDistance, mask, triggers);
}

// Fills the caller's list, where the overload above returns a new vector for each query.
void PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                              QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits) {
  scene_->RaycastAll(origin, direction, maxDistance, mask, triggers, hits);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
  return scene_->OverlapSphere(center, radius, mask, triggers);
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit, float maxDistance,
                              LayerMask mask, QueryTriggerInteraction triggers) {
  return scene_->SphereCast(origin, radius, direction, hit, maxDistance, mask, triggers);
}

// A direct call steps the scene in addition to the hook's own step, and does not deliver
// callbacks: that takes a separate DeliverCallbacks.
void PhysicsWorld::Simulate(float step) { scene_->Step(step); }
void PhysicsWorld::DeliverCallbacks() { scene_->Deliver(); }
void PhysicsWorld::SyncTransforms() { scene_->SyncTransforms(); }

}  // namespace engine
