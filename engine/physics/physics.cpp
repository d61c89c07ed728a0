/*
 * Forwards static physics calls to the PhysicsWorld of the current World. Each call looks that
 * world up afresh through Current, so no physics state is kept here and a change of current world
 * takes effect at the next call. Without a current world, setters do nothing and queries report
 * fixed defaults or no hits.
 */
#include "engine/physics/physics.h"

#include "engine/core/world/world.h"

namespace engine {

namespace {
// Null when there is no current world, which each caller has to test before use.
PhysicsWorld* Current() {
  World* world = World::current();
  return world ? &world->System<PhysicsWorld>() : nullptr;
}
}  // namespace

Vector3 Physics::gravity() {
  PhysicsWorld* p = Current();
  return p ? p->gravity() : Vector3{0, -9.81f, 0};
}

void Physics::SetGravity(Vector3 gravity) {
  // Dropped without a world: the value is not kept for one made current later, and gravity() goes
  // on returning its default.
  if (PhysicsWorld* p = Current()) p->SetGravity(gravity);
}

bool Physics::queriesHitTriggers() {
  PhysicsWorld* p = Current();
  return p ? p->queriesHitTriggers() : true;
}

void Physics::SetQueriesHitTriggers(bool hit) {
  if (PhysicsWorld* p = Current()) p->SetQueriesHitTriggers(hit);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (PhysicsWorld* p = Current()) p->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  PhysicsWorld* p = Current();
  return p && p->GetIgnoreLayerCollision(layer1, layer2);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
  PhysicsWorld* p = Current();
  // Null in place of a hit: this overload asks only whether something is met.
  return p && p->Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
  PhysicsWorld* p = Current();
  // Without a world `hit` is left as it was, so read it only after a true result.
  return p && p->Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layerMask,
                                            QueryTriggerInteraction triggers) {
  PhysicsWorld* p = Current();
  return p ? p->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

namespace {
// A starting capacity and not a limit on the number of hits.
constexpr size_t kNonAllocHits = 16;
}  // namespace

int Physics::RaycastNonAlloc(Vector3 origin, Vector3 direction, std::vector<RaycastHit>& results, float maxDistance,
                             LayerMask layerMask, QueryTriggerInteraction triggers) {
  // Cleared before the world is looked up, so that without one the caller gets 0 and an empty list
  // rather than the last query's hits. Clearing keeps the capacity, so a reused buffer does not
  // need its room made again.
  results.clear();
  // A buffer's first use makes room for a few hits, so that a later ray meeting one more thing
  // than any before it grows nothing in play.
  if (results.capacity() < kNonAllocHits) results.reserve(kNonAllocHits);
  PhysicsWorld* p = Current();
  if (p) p->RaycastAll(origin, direction, maxDistance, layerMask, triggers, results);
  return static_cast<int>(results.size());
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
  PhysicsWorld* p = Current();
  return p ? p->OverlapSphere(position, radius, layerMask, triggers) : std::vector<Collider*>{};
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         LayerMask layerMask, QueryTriggerInteraction triggers) {
  PhysicsWorld* p = Current();
  return p && p->SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* p = Current()) p->SyncTransforms();
}

}  // namespace engine
