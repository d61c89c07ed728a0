#pragma once
// Engine-internal: the state behind Physics2DWorld, on Box2D.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/core/object/layers.h"
#include "engine/core/object/ref.h"
#include "engine/physics2d/collider_piece2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/raycast_hit2d.h"

namespace engine {
class Behaviour;
class Collider2D;
class Rigidbody2D;
class Transform;
class World;
}  // namespace engine

namespace engine::detail {

// Every fixture whose box meets the query box.
struct FixtureQuery : b2QueryCallback {
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    return true;
  }
};

// A registered Rigidbody2D and its Box2D body.
struct BodyEntry {
  uint64_t id = 0;
  Rigidbody2D* rb = nullptr;  // live while registered
  b2Body* body = nullptr;
  // The transform pose last put on the body or written back from it; a different transform
  // pose means something else moved the transform.
  b2Vec2 syncedPosition{0.0f, 0.0f};
  float syncedAngle = 0.0f;
  // The transform and its worldVersion() when that pose was taken: an unchanged one is not read.
  const Transform* watched = nullptr;
  uint64_t seenVersion = 0;
  bool usable = false;  // its pose was finite then
  float appliedMass = -1.0f;
  bool massDirty = true;
  // During a step: the pose before it and a MovePosition / MoveRotation in flight.
  b2Vec2 positionBefore{0.0f, 0.0f};
  float angleBefore = 0.0f;
  bool moving = false;
  b2Vec2 moveTarget{0.0f, 0.0f};
  b2Vec2 keptVelocity{0.0f, 0.0f};
  bool rotating = false;
  float rotateTarget = 0.0f;
  float keptAngularVelocity = 0.0f;
};

// A registered collider and its fixtures, on its Rigidbody2D's body or on a hidden kinematic
// body of its own.
struct ColliderEntry {
  uint64_t id = 0;                 // the collider's serial: creation order
  Collider2D* collider = nullptr;  // live while registered
  BodyEntry* owner = nullptr;      // none: `body` is the entry's own hidden body
  b2Body* body = nullptr;
  std::vector<b2Fixture*> fixtures;
  std::vector<ColliderPiece2D> pieces;  // as the fixtures were built, in the body's space
  bool trigger = false;
  int layer = 0;
  // What the fixtures were last made from: the collider's transform, its body's transform, its
  // shape and which bodies there were. While all of them stand, the collider is not read again.
  bool synced = false;
  const Transform* watched = nullptr;
  uint64_t seenVersion = 0;
  const Transform* bodyWatched = nullptr;
  uint64_t bodySeenVersion = 0;
  uint64_t shapeVersion = 0;
  uint64_t bodiesVersion = 0;
};

using PairKey = std::pair<uint64_t, uint64_t>;  // lower id first

// What is known of two colliders that touch or touched.
struct PairState {
  Ref<Collider2D> first, second;
  int touchingContacts = 0;      // Box2D contacts between their fixtures (pairs with a dynamic body)
  bool overlapping = false;      // found by the overlap pass (pairs without one), this step
  bool reported = false;         // Enter delivered, Exit not yet
  bool reportedTrigger = false;  // the kind of the Enter, for its Exit
  bool hasImpact = false;        // velocities as they first touched, for the Enter
  Vector2 impactFirst, impactSecond;
  std::vector<ContactPoint2D> points;  // this step; normals from first to second
};

struct ContactEvent {
  enum class Phase { Enter, Stay, Exit };
  Phase phase = Phase::Enter;
  bool trigger = false;
  Ref<Collider2D> first, second;
  std::vector<ContactPoint2D> points;
  Vector2 velocityFirst, velocitySecond;
};

class Physics2DEngine : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Physics2DEngine(World& world);
  ~Physics2DEngine() override;
  Physics2DEngine(const Physics2DEngine&) = delete;

  // From the components' OnEnable / OnDisable (and destructors, when a World goes away).
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);
  void Add(Rigidbody2D& body);
  void Remove(Rigidbody2D& body);

  // One fixed step: sync, simulate, write back, gather contacts. Deliver runs the callbacks.
  void Step(float dt);
  void Deliver();
  // Bodies and fixtures to where their transforms are now.
  void Sync();

  Vector2 gravity() const;
  void SetGravity(Vector2 gravity);
  bool queriesHitTriggers() const { return queriesHitTriggers_; }
  void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
  void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
  bool LayersCollide(int layer1, int layer2) const;

  std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask);
  std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, LayerMask mask);
  std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask);

  // Box2D calls these during the step (and when fixtures go away).
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

 private:
  // body_sync.cpp
  void SyncBodies();
  void SyncColliders();
  void SyncCollider(ColliderEntry& entry);
  void SyncMass(BodyEntry& entry);
  void ApplyCommands(float dt);
  void ReadBack();
  void WriteBack(BodyEntry& entry);
  void BuildFixtures(ColliderEntry& entry);
  void DestroyFixtures(ColliderEntry& entry);
  void DetachFromBody(ColliderEntry& entry);
  void WarnOnce(uint64_t id, std::string_view message);

  // contact_tracking.cpp
  PairState& PairFor(const ColliderEntry& a, const ColliderEntry& b);
  PairState* FindPair(uint64_t a, uint64_t b);
  bool Pairable(const ColliderEntry& a, const ColliderEntry& b) const;
  void Forget(uint64_t colliderId);
  void CollectContactPoints();
  void FindOverlaps();
  void GatherEvents();
  // What a delivery works in; kept between steps so that they allocate nothing.
  struct DeliveryScratch {
    std::vector<ContactEvent> events;
    std::vector<Ref<Behaviour>> receivers;
    Collision2D collision;
  };
  void DeliverSide(const ContactEvent& event, bool firstReceives, DeliveryScratch& scratch);

  // queries.cpp
  bool Accepts(const ColliderEntry& entry, LayerMask mask) const;
  std::vector<ColliderEntry*> EntriesAtPoint(Vector2 point, LayerMask mask);

  static ColliderEntry* EntryOf(b2Fixture* fixture) {
    return reinterpret_cast<ColliderEntry*>(fixture->GetUserData().pointer);
  }
  ColliderEntry* FindCollider(uint64_t id) const;
  BodyEntry* FindBody(const Rigidbody2D* body) const;

  World& world_;
  std::unique_ptr<b2World> b2_;
  std::map<uint64_t, std::unique_ptr<BodyEntry>> bodies_;
  std::map<uint64_t, std::unique_ptr<ColliderEntry>> colliders_;
  std::map<PairKey, PairState> pairs_;
  std::vector<ContactEvent> pending_;
  std::vector<ContactEvent> exits_, enters_, stays_;  // of one step, before they join pending_
  DeliveryScratch deliveryScratch_;
  bool delivering_ = false;
  std::set<uint64_t> warned_;
  std::array<uint32_t, 32> collisionMatrix_;  // bit j of row i: layers i and j collide
  bool queriesHitTriggers_ = true;
  std::vector<ColliderPiece2D> scratch_;
  std::vector<ColliderPiece2D> placed_;
  FixtureQuery overlapQuery_;
  uint64_t bodiesVersion_ = 0;  // moves on when a body comes or goes: colliders may change owner
};

}  // namespace engine::detail
