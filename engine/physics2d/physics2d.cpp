/*
 * Forwards static calls to the 2D physics of whichever World is current at that moment. The World
 * is looked up anew on each call and nothing is kept here, so settings belong to a World and do
 * not follow a switch to another. Without a World, setters do nothing, getters return defaults and
 * queries come back empty.
 */
#include "engine/physics2d/physics2d.h"

#include "engine/core/world/world.h"
#include "engine/physics2d/physics2d_world.h"

namespace engine {

namespace {
// The current World's 2D physics; none without a World.
Physics2DWorld* Current() {
  World* world = World::current();
  return world ? &world->System<Physics2DWorld>() : nullptr;
}
}  // namespace

Vector2 Physics2D::gravity() {
  Physics2DWorld* p = Current();
  // The same value that a new engine gives its Box2D world, so callers see one default with or
  // without a World.
  return p ? p->gravity() : Vector2{0.0f, -9.81f};
}
void Physics2D::SetGravity(Vector2 gravity) {
  if (Physics2DWorld* p = Current()) p->SetGravity(gravity);
}
bool Physics2D::queriesHitTriggers() {
  Physics2DWorld* p = Current();
  return p ? p->queriesHitTriggers() : true;
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
  if (Physics2DWorld* p = Current()) p->SetQueriesHitTriggers(hit);
}
void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (Physics2DWorld* p = Current()) p->IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
  Physics2DWorld* p = Current();
  // Without a World no pair of layers is ignored, so the answer is false.
  return p && p->GetIgnoreLayerCollision(layer1, layer2);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
  // Runs the full query and takes the front, which is the collider nearest the camera; it costs as
  // much as asking for all.
  std::vector<Collider2D*> all = OverlapPointAll(point, mask);
  return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask mask) {
  Physics2DWorld* p = Current();
  return p ? p->OverlapPointAll(point, mask) : std::vector<Collider2D*>{};
}
Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, LayerMask mask) {
  std::vector<Collider2D*> all = OverlapCircleAll(center, radius, mask);
  return all.empty() ? nullptr : all.front();
}
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
  Physics2DWorld* p = Current();
  return p ? p->OverlapCircleAll(center, radius, mask) : std::vector<Collider2D*>{};
}
RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  std::vector<RaycastHit2D> all = RaycastAll(origin, direction, distance, mask);
  // A miss is a default-made hit, so callers must check the result before using its collider.
  // Otherwise the front is the nearest along the ray.
  return all.empty() ? RaycastHit2D{} : all.front();
}
std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  Physics2DWorld* p = Current();
  return p ? p->RaycastAll(origin, direction, distance, mask) : std::vector<RaycastHit2D>{};
}
void Physics2D::SyncTransforms() {
  if (Physics2DWorld* p = Current()) p->SyncTransforms();
}

}  // namespace engine
