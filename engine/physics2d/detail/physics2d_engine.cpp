/*
 * Ties a Box2D world to a World's colliders and rigidbodies. Add files an entry under the object's
 * serial and makes no Box2D object itself; Remove undoes that and lets go of what hangs on the
 * entry. A step first syncs bodies and fixtures to the transforms, then applies commands,
 * simulates, reads poses back and gathers contact events, which wait for a separate Deliver.
 * Entries, fixtures and components point at one another by raw pointer, so the order of teardown
 * matters.
 */
#include "engine/physics2d/detail/physics2d_engine.h"

#include <string>

#include "engine/core/world/world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/detail/shape_tools.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine::detail {

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
}  // namespace

Physics2DEngine::Physics2DEngine(World& world) : world_(world), b2_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
  // All 32 bits of each row are set, so every pair of layers collides until IgnoreLayerCollision
  // clears it.
  collisionMatrix_.fill(~0u);
  b2_->SetContactListener(this);
  b2_->SetContactFilter(this);
  // Bodies placed by their transforms must never be left asleep in a stale contact.
  b2_->SetAllowSleeping(false);
}

Physics2DEngine::~Physics2DEngine() {
  // Colliders and bodies are gone by now (objects die before systems); drop Box2D first so it
  // calls nothing back into a half-destroyed engine.
  b2_->SetContactListener(nullptr);
  b2_->SetContactFilter(nullptr);
  b2_.reset();
}

void Physics2DEngine::Add(Collider2D& collider) {
  // A set engine_ means the collider is already registered, so a second Add changes nothing.
  if (collider.engine_) return;
  auto entry = std::make_unique<ColliderEntry>();
  entry->id = collider.handle().serial;
  entry->collider = &collider;
  collider.engine_ = this;
  collider.physicsId_ = entry->id;
  colliders_[entry->id] = std::move(entry);
}

void Physics2DEngine::Remove(Collider2D& collider) {
  auto it = colliders_.find(collider.physicsId_);
  collider.engine_ = nullptr;
  if (it == colliders_.end()) return;
  ColliderEntry& entry = *it->second;
  // The entry is erased last: fixtures carry a raw pointer to it, and Box2D can still call
  // EndContact while fixtures go away.
  DetachFromBody(entry);
  Forget(entry.id);
  colliders_.erase(it);
}

void Physics2DEngine::Add(Rigidbody2D& body) {
  if (body.engine_) return;
  auto entry = std::make_unique<BodyEntry>();
  entry->id = body.handle().serial;
  entry->rb = &body;
  body.engine_ = this;
  body.physicsId_ = entry->id;
  bodies_[entry->id] = std::move(entry);
  ++bodiesVersion_;
}

void Physics2DEngine::Remove(Rigidbody2D& body) {
  auto it = bodies_.find(body.physicsId_);
  body.engine_ = nullptr;
  if (it == bodies_.end()) return;
  BodyEntry* entry = it->second.get();
  // Its colliders move to bodies of their own at the next sync; their fixtures die with it.
  for (auto& [id, c] : colliders_) {
    // DestroyBody below frees the body's fixtures too, so pointers to them are cleared first or
    // they would dangle.
    if (c->owner != entry) continue;
    c->fixtures.clear();
    c->pieces.clear();
    c->owner = nullptr;
    c->body = nullptr;
  }
  if (entry->body) b2_->DestroyBody(entry->body);
  bodies_.erase(it);
  ++bodiesVersion_;
}

ColliderEntry* Physics2DEngine::FindCollider(uint64_t id) const {
  auto it = colliders_.find(id);
  return it == colliders_.end() ? nullptr : it->second.get();
}

BodyEntry* Physics2DEngine::FindBody(const Rigidbody2D* body) const {
  // Remove clears engine_ but leaves physicsId_ as it was, so the id means something only while
  // engine_ is this engine.
  if (!body || body->engine_ != this) return nullptr;
  auto it = bodies_.find(body->physicsId_);
  return it == bodies_.end() ? nullptr : it->second.get();
}

void Physics2DEngine::WarnOnce(uint64_t id, std::string_view message) {
  // The key is the id alone: once an object has warned, a different message for it is dropped too.
  if (warned_.insert(id).second) world_.log().Warning(message);
}

void Physics2DEngine::Step(float dt) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(dt > 0.0f)) return;
  Sync();
  ApplyCommands(dt);
  b2_->Step(dt, kVelocityIterations, kPositionIterations);
  ReadBack();
  CollectContactPoints();
  FindOverlaps();
  GatherEvents();
}

Vector2 Physics2DEngine::gravity() const {
  b2Vec2 g = b2_->GetGravity();
  return {g.x, g.y};
}

void Physics2DEngine::SetGravity(Vector2 gravity) {
  if (!IsFinite(gravity)) {
    world_.log().Warning("Physics2D: ignored a non-finite gravity");
    return;
  }
  b2_->SetGravity(b2Vec2(gravity.x, gravity.y));
}

void Physics2DEngine::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
    world_.log().Warning("Physics2D: IgnoreLayerCollision needs layers 0 to 31, got " + std::to_string(layer1) +
                         " and " + std::to_string(layer2));
    return;
  }
  // Both rows are changed to keep the matrix symmetric: ignoring layers 3 and 5 clears bit 5 of
  // row 3 and bit 3 of row 5.
  auto set = [ignore](uint32_t& row, int bit) {
    if (ignore) {
      row &= ~(1u << bit);
    } else {
      row |= 1u << bit;
    }
  };
  set(collisionMatrix_[static_cast<size_t>(layer1)], layer2);
  set(collisionMatrix_[static_cast<size_t>(layer2)], layer1);
  // Existing contacts are checked again at the next step; the overlap pass reads the matrix.
  for (auto& [id, c] : colliders_) {
    for (b2Fixture* f : c->fixtures) f->Refilter();
  }
}

bool Physics2DEngine::LayersCollide(int layer1, int layer2) const {
  // Layers outside the matrix count as colliding; shifting by such a number would be undefined.
  if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return true;
  return (collisionMatrix_[static_cast<size_t>(layer1)] >> layer2) & 1u;
}

}  // namespace engine::detail
