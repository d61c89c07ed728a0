/*
 * Ties a 2D physics engine object to one World. The constructor registers two frame hooks, one
 * that steps the simulation and one that delivers the gathered callbacks; settings and queries are
 * forwarded to that same engine.
 */
#include "engine/physics2d/physics2d_world.h"

#include "engine/core/world/world.h"
#include "engine/physics2d/detail/physics2d_engine.h"

namespace engine {

Physics2DWorld::Physics2DWorld(World& world) : engine_(std::make_unique<detail::Physics2DEngine>(world)) {
  // The step length is read from the World each time the hook runs, so a changed fixedDeltaTime
  // applies from the next step. Both hooks capture this, so the object must outlive their last
  // run.
  world.AddHook(frame_order::kPhysics2DSimulate,
                [this, &world] { engine_->Step(static_cast<float>(world.time().fixedDeltaTime)); });
  world.AddHook(frame_order::kPhysics2DCallbacks, [this] { engine_->Deliver(); });
}

// Defined here because the header only forward-declares Physics2DEngine, and unique_ptr needs the
// complete type to delete it.
Physics2DWorld::~Physics2DWorld() = default;

Vector2 Physics2DWorld::gravity() const { return engine_->gravity(); }
void Physics2DWorld::SetGravity(Vector2 gravity) { engine_->SetGravity(gravity); }
bool Physics2DWorld::queriesHitTriggers() const { return engine_->queriesHitTriggers(); }
void Physics2DWorld::SetQueriesHitTriggers(bool hit) { engine_->SetQueriesHitTriggers(hit); }
void Physics2DWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  engine_->IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics2DWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
  // The engine answers whether the layers collide, so the result is inverted.
  return !engine_->LayersCollide(layer1, layer2);
}

std::vector<Collider2D*> Physics2DWorld::OverlapPointAll(Vector2 point, LayerMask mask) {
  return engine_->OverlapPointAll(point, mask);
}
std::vector<Collider2D*> Physics2DWorld::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
  return engine_->OverlapCircleAll(center, radius, mask);
}
std::vector<RaycastHit2D> Physics2DWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                     LayerMask mask) {
  return engine_->RaycastAll(origin, direction, distance, mask);
}
void Physics2DWorld::SyncTransforms() { engine_->Sync(); }

}  // namespace engine
