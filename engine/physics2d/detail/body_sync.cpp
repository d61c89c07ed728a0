// Transforms to Box2D before a step, Box2D back to transforms after it.
#include <cmath>
#include <string>

#include "engine/core/math/mathf.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/object/game_object.h"
#include "engine/core/object/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/detail/physics2d_engine.h"
#include "engine/physics2d/detail/shape_tools.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine::detail {

namespace {

// Colliders of every body rub like the common default material.
constexpr float kFriction = 0.4f;

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  // A value outside the three enumerators ends up here and counts as dynamic.
  return b2_dynamicBody;
}

b2Vec2 ToBox2D(Vector2 v) { return {v.x, v.y}; }

// There is no tolerance, so even the smallest difference counts as a move.
bool SamePose(b2Vec2 p, float angle, b2Vec2 q, float other) { return p.x == q.x && p.y == q.y && angle == other; }

std::string NameOf(const Component& c) { return "'" + c.gameObject()->name() + "'"; }

}  // namespace

// The order matters. Colliders attach their fixtures to the Box2D bodies that SyncBodies has made
// or retyped, and a rebuild of fixtures marks the mass dirty, so masses come last. A body that
// isn't dynamic keeps its dirty mark until it becomes dynamic, because Box2D ignores mass data on
// other types.
void Physics2DEngine::Sync() {
  SyncBodies();
  SyncColliders();
  for (auto& [id, entry] : bodies_) {
    BodyEntry& e = *entry;
    if (e.body->GetType() == b2_dynamicBody && (e.massDirty || e.appliedMass != e.rb->mass_)) SyncMass(e);
  }
}

void Physics2DEngine::SyncBodies() {
  for (auto& [id, entry] : bodies_) {
    BodyEntry& e = *entry;
    Rigidbody2D& rb = *e.rb;
    const Transform* t = rb.transform();
    // The transform is read only when it changed since the body was last put there or written back.
    const bool fresh = !e.body || t != e.watched || t->worldVersion() != e.seenVersion;
    // Stays at its defaults when the transform is unchanged. That does no harm: creating a body
    // implies fresh, and the later move tests fresh before it uses the frame.
    Frame2D frame;
    if (fresh) {
      frame = FrameOf(*t);
      e.usable = frame.usable();
      e.watched = t;
      e.seenVersion = t->worldVersion();  // up to date: just read
      if (!e.usable) {
        WarnOnce(e.id, "Rigidbody2D on " + NameOf(rb) + " is at a non-finite position; it takes no part in 2D physics");
      }
    }
    const bool usable = e.usable;
    const b2BodyType type = ToBox2D(rb.bodyType_);
    const bool fixedRotation = rb.freezeRotation();
    const b2Vec2 position = ToBox2D(frame.position);
    if (!e.body) {
      b2BodyDef def;
      def.type = type;
      if (usable) {
        def.position = position;
        def.angle = frame.angle;
      }
      def.linearVelocity = ToBox2D(rb.velocity_);
      // Rigidbody2D keeps degrees and Box2D radians: 90 degrees per second goes in as about 1.571.
      def.angularVelocity = rb.angularVelocity_ * Mathf::Deg2Rad;
      def.gravityScale = rb.gravityScale_;
      def.fixedRotation = fixedRotation;
      def.enabled = rb.simulated_ && usable;
      // Box2D holds a raw pointer to the entry, so the entry must keep its address for as long as
      // the body lives.
      def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
      e.body = b2_->CreateBody(&def);
      // Taken from the definition, not the frame: with an unusable transform the body sits at the
      // definition's default pose, and the first usable frame that differs from it moves the body
      // there.
      e.syncedPosition = def.position;
      e.syncedAngle = def.angle;
      e.massDirty = true;
      // The definition has already carried both velocities, so ApplyCommands need not set them
      // again.
      rb.velocityDirty_ = rb.angularVelocityDirty_ = false;
    } else {
      if (e.body->GetType() != type) {
        // Box2D works the mass out afresh from the fixtures on a type change, as it does when
        // fixed rotation is switched. They have zero density here, so SyncMass has to put the real
        // mass back.
        e.body->SetType(type);
        e.massDirty = true;
      }
      if (e.body->IsFixedRotation() != fixedRotation) {
        e.body->SetFixedRotation(fixedRotation);
        e.massDirty = true;
      }
      e.body->SetGravityScale(rb.gravityScale_);
      // Something else moved the transform: the body goes there.
      if (fresh && usable && !SamePose(position, frame.angle, e.syncedPosition, e.syncedAngle)) {
        // The test above compares with the pose last exchanged with the transform, not with the
        // body's own. A new version caused by something else, such as a change of scale or z,
        // therefore doesn't teleport the body. Its velocity is kept.
        e.body->SetTransform(position, frame.angle);
        e.syncedPosition = position;
        e.syncedAngle = frame.angle;
      }
    }
    const bool enabled = rb.simulated_ && usable;
    // Disabling takes the fixtures out of the broad phase and ends their contacts, so it is done
    // only on a real change.
    if (e.body->IsEnabled() != enabled) e.body->SetEnabled(enabled);
    rb.position_ = {e.body->GetPosition().x, e.body->GetPosition().y};
    rb.rotation_ = e.body->GetAngle() * Mathf::Rad2Deg;
    rb.simulatedPose_ = true;
  }
}

void Physics2DEngine::SyncColliders() {
  for (auto& [id, entry] : colliders_) SyncCollider(*entry);
}

// Brings one collider's fixtures in line with its transform, shape, layer, trigger flag and owning
// body. It returns early when none of these changed. Otherwise it settles the body, places the
// pieces in that body's space, and rebuilds the fixtures only if the placed pieces or the trigger
// flag differ.
void Physics2DEngine::SyncCollider(ColliderEntry& e) {
  Collider2D& c = *e.collider;
  const Transform* own = c.transform();
  const int layer = c.gameObject()->layer();
  const bool trigger = c.isTrigger();
  // Pieces are stored relative to the body, so a move of the body's transform can change them too.
  // This reads e.owner and may be called only when there is one.
  auto bodyUnmoved = [&e] {
    const Transform* t = e.owner->rb->transform();
    return t == e.bodyWatched && t->worldVersion() == e.bodySeenVersion;
  };
  // Nothing it is made from changed: its fixtures stand as they are.
  if (e.synced && e.bodiesVersion == bodiesVersion_ && own == e.watched && own->worldVersion() == e.seenVersion &&
      c.shapeVersion_ == e.shapeVersion && layer == e.layer && trigger == e.trigger && (!e.owner || bodyUnmoved())) {
    return;
  }
  BodyEntry* owner = FindBody(c.attachedRigidbody());
  // Either a different owner or a new Box2D body behind the same owner leaves the fixtures on the
  // wrong body. They must go before e.owner is replaced, since DetachFromBody uses the old owner
  // to decide what to destroy.
  if (owner != e.owner || (owner && e.body != owner->body)) {
    DetachFromBody(e);
    e.owner = owner;
  }
  Frame2D frame = FrameOf(*c.transform());
  // Without an owner both frames are the same, so the relative angle and the offset below come out
  // as zero.
  Frame2D bodyFrame = owner ? FrameOf(*owner->rb->transform()) : frame;
  const bool usable = frame.usable() && bodyFrame.usable();

  // The pieces in the body's space: rotated by the collider's angle relative to the body and
  // moved by its offset from the body (both exactly zero on the body's own object).
  std::vector<ColliderPiece2D>& pieces = placed_;
  pieces.clear();
  bool dropped = false;
  if (usable) {
    scratch_.clear();
    c.AppendPieces(frame.scale, scratch_);
    float relativeAngle = frame.angle - bodyFrame.angle;
    Vector2 d = frame.position - bodyFrame.position;
    // Turning the world offset by minus the body's angle expresses it along the body's axes. With
    // the body at (1, 0) turned 90 degrees and the collider at (1, 2), d is (0, 2) and the offset
    // becomes (2, 0): two units along the body's own x axis.
    float cs = std::cos(-bodyFrame.angle), sn = std::sin(-bodyFrame.angle);
    Vector2 offset{cs * d.x - sn * d.y, sn * d.x + cs * d.y};
    for (const ColliderPiece2D& piece : scratch_) {
      ColliderPiece2D placed = Placed(piece, relativeAngle, offset);
      if (IsUsable(placed)) {
        pieces.push_back(placed);
      } else {
        dropped = true;
      }
    }
    if (dropped) {
      WarnOnce(e.id, "Collider2D on " + NameOf(c) +
                         " has a shape of zero size, too few points or no area; that part meets nothing");
    }
  } else if (!owner || bodyFrame.usable()) {  // else its body has said so
    WarnOnce(e.id, "Collider2D on " + NameOf(c) + " is at a non-finite position; it meets nothing");
  }

  if (owner) {
    e.body = owner->body;
  } else {
    const b2Vec2 position = ToBox2D(bodyFrame.position);
    // The hidden body is made even for an unusable frame. It then stays at the default pose
    // without fixtures, as the piece list is empty, until a usable frame moves it.
    if (!e.body) {
      b2BodyDef def;
      def.type = b2_kinematicBody;
      if (usable) {
        def.position = position;
        def.angle = bodyFrame.angle;
      }
      e.body = b2_->CreateBody(&def);
    } else if (usable && !SamePose(position, bodyFrame.angle, e.body->GetPosition(), e.body->GetAngle())) {
      e.body->SetTransform(position, bodyFrame.angle);
    }
  }

  // The last test catches a collider whose pieces are unchanged but whose fixtures don't match
  // them in number.
  if (trigger != e.trigger || !SamePieces(pieces, e.pieces) || e.fixtures.size() != e.pieces.size()) {
    // Forgetting comes before the fixtures go, so the EndContact calls that their destruction
    // causes find no pair. With a mere change of shape the pair stays: its contact count drops now
    // and rises again in the step if the shapes still touch, which gives a Stay and not an Exit
    // and a new Enter.
    if (trigger != e.trigger) Forget(e.id);
    DestroyFixtures(e);
    // The old list lands in placed_, where its storage serves the next collider.
    e.pieces.swap(pieces);
    e.trigger = trigger;
    e.layer = layer;
    BuildFixtures(e);
  } else if (layer != e.layer) {
    e.layer = layer;
    // Makes Box2D ask ShouldCollide again, which reads the new e.layer. The fixtures themselves
    // can stay.
    for (b2Fixture* f : e.fixtures) f->Refilter();
  }
  // Both frames were read above, so the versions kept are those of up-to-date transforms.
  e.synced = true;
  e.bodiesVersion = bodiesVersion_;
  e.watched = own;
  e.seenVersion = own->worldVersion();
  e.shapeVersion = c.shapeVersion_;
  e.bodyWatched = owner ? owner->rb->transform() : nullptr;
  e.bodySeenVersion = owner ? e.bodyWatched->worldVersion() : 0;
}

// Expects e.fixtures to be empty, as it appends one fixture per piece, in order. SyncCollider
// relies on the two counts being equal.
void Physics2DEngine::BuildFixtures(ColliderEntry& e) {
  if (!e.body) return;
  b2CircleShape circle;
  b2PolygonShape polygon;
  for (const ColliderPiece2D& piece : e.pieces) {
    b2FixtureDef def;
    // CreateFixture clones the shape, so the same two local shapes can be refilled for the next
    // piece.
    def.shape = ToShape(piece, circle, polygon);
    def.density = 0.0f;  // mass comes from SyncMass
    def.friction = kFriction;
    def.isSensor = e.trigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
    e.fixtures.push_back(e.body->CreateFixture(&def));
  }
  if (e.owner) e.owner->massDirty = true;
}

void Physics2DEngine::DestroyFixtures(ColliderEntry& e) {
  if (e.body) {
    for (b2Fixture* f : e.fixtures) e.body->DestroyFixture(f);
  }
  if (!e.fixtures.empty() && e.owner) e.owner->massDirty = true;
  e.fixtures.clear();
}

// Only a hidden body is destroyed here; one that belongs to a Rigidbody2D stays with its
// BodyEntry. The fixtures go first because that needs both e.body and e.owner. Clearing the pieces
// makes the next non-empty list count as a change.
void Physics2DEngine::DetachFromBody(ColliderEntry& e) {
  DestroyFixtures(e);
  if (!e.owner && e.body) b2_->DestroyBody(e.body);
  e.body = nullptr;
  e.owner = nullptr;
  e.pieces.clear();
}

void Physics2DEngine::SyncMass(BodyEntry& e) {
  // Shapes of unit density give the centre and the spread; the body's mass scales them.
  double area = 0, cx = 0, cy = 0, inertia = 0;
  auto accumulate = [&](bool sensors) {
    for (b2Fixture* f = e.body->GetFixtureList(); f; f = f->GetNext()) {
      if (f->IsSensor() != sensors) continue;
      b2MassData md;
      // At unit density the mass is the area, and md.I is taken about the body's origin, not the
      // shape's centre.
      f->GetShape()->ComputeMass(&md, 1.0f);
      area += md.mass;
      cx += md.mass * md.center.x;
      cy += md.mass * md.center.y;
      inertia += md.I;
    }
  };
  accumulate(false);
  // Sensors give the centre and the spread only when the body has no solid area.
  if (area <= 0) accumulate(true);
  const float mass = e.rb->mass_;
  b2MassData data;
  data.mass = mass;
  data.center.SetZero();
  data.I = 0.0f;  // no shape: no rotation
  if (area > 0) {
    double ccx = cx / area, ccy = cy / area;
    // Moves the inertia from the origin to the centre of mass, then scales it from area to mass. A
    // 2 by 2 box centred at (3, 0) has area 4 and inertia 38.67 about the origin. Taking off 4 * 9
    // leaves 2.67, and a mass of 10 makes that 6.67.
    double centralInertia = (inertia - area * (ccx * ccx + ccy * ccy)) * (mass / area);
    data.center.Set(static_cast<float>(ccx), static_cast<float>(ccy));
    if (centralInertia > 0 && std::isfinite(centralInertia)) {
      float ic = static_cast<float>(centralInertia);
      float shift = mass * b2Dot(data.center, data.center);
      data.I = ic + shift;
      // Box2D subtracts the shift again and needs a positive rest: far-off centres lose it.
      if (!(data.I - shift > 0.5f * ic)) {
        // With ic = 1 and shift = 1e8 the float sum is 1e8 again, so nothing would remain after
        // the subtraction. A centre at the origin needs no shift and keeps the inertia exact.
        data.center.SetZero();
        data.I = ic;
      }
    }
  }
  e.body->SetMassData(&data);
  e.massDirty = false;
  e.appliedMass = mass;
}

// Hands what was set on the Rigidbody2D since the last step to Box2D. Velocities go first, because
// a move target then saves and replaces them for this one step, and ReadBack restores them. dt
// must not be zero, as it divides the distance to the target.
void Physics2DEngine::ApplyCommands(float dt) {
  for (auto& [id, entry] : bodies_) {
    BodyEntry& e = *entry;
    Rigidbody2D& rb = *e.rb;
    b2Body* b = e.body;
    e.moving = e.rotating = false;
    if (!b->IsEnabled()) continue;  // commands wait until it is simulated again
    const bool isStatic = b->GetType() == b2_staticBody;
    if (rb.velocityDirty_) {
      if (!isStatic) b->SetLinearVelocity(ToBox2D(rb.velocity_));
      rb.velocityDirty_ = false;
    }
    // A dynamic body with frozen rotation would still turn at a velocity it was given.
    const bool frozen = b->GetType() == b2_dynamicBody && b->IsFixedRotation();
    if (rb.angularVelocityDirty_) {
      if (!isStatic) b->SetAngularVelocity(frozen ? 0.0f : rb.angularVelocity_ * Mathf::Deg2Rad);
      rb.angularVelocityDirty_ = false;
    }
    if (frozen) b->SetAngularVelocity(0.0f);
    if (rb.pendingForce_.x != 0.0f || rb.pendingForce_.y != 0.0f) {
      b->ApplyForceToCenter(ToBox2D(rb.pendingForce_), true);
      rb.pendingForce_ = Vector2::zero();
    }
    // Recorded before any target is applied, so that ReadBack also notices a static body which the
    // SetTransform below moves at once.
    e.positionBefore = b->GetPosition();
    e.angleBefore = b->GetAngle();
    if (rb.hasMoveTarget_) {
      rb.hasMoveTarget_ = false;
      const b2Vec2 target = ToBox2D(rb.moveTarget_);
      if (isStatic) {
        b->SetTransform(target, b->GetAngle());
      } else {
        e.moving = true;
        e.moveTarget = target;
        e.keptVelocity = b->GetLinearVelocity();
        // The speed that covers the distance in one step: from x = 2 to 2.5 with dt = 0.02 it is
        // 25. A dynamic body can still be stopped by what it hits on the way.
        b->SetLinearVelocity((1.0f / dt) * (target - b->GetPosition()));
      }
    }
    if (rb.hasRotateTarget_) {
      rb.hasRotateTarget_ = false;
      const float target = rb.rotateTarget_ * Mathf::Deg2Rad;
      if (isStatic) {
        // Reads the position again, so a move applied just above is kept.
        b->SetTransform(b->GetPosition(), target);
      } else if (!frozen) {
        e.rotating = true;
        e.rotateTarget = target;
        e.keptAngularVelocity = b->GetAngularVelocity();
        // The difference is not wrapped: from 10 to 370 degrees is a full turn within the step.
        b->SetAngularVelocity((target - b->GetAngle()) / dt);
      }
    }
  }
}

void Physics2DEngine::ReadBack() {
  for (auto& [id, entry] : bodies_) {
    BodyEntry& e = *entry;
    Rigidbody2D& rb = *e.rb;
    b2Body* b = e.body;
    if (!b->IsEnabled()) continue;
    const bool kinematic = b->GetType() == b2_kinematicBody;
    if (e.moving) {
      // Box2D limits how far a body goes in a step, and the velocity was rounded, so a kinematic
      // body is put exactly on its target. A dynamic one stays where the solver left it.
      if (kinematic) b->SetTransform(e.moveTarget, b->GetAngle());
      // Must come before rb.velocity_ is read below, or the body would report the speed of the
      // move as its own.
      b->SetLinearVelocity(e.keptVelocity);
    }
    if (e.rotating) {
      if (kinematic) b->SetTransform(b->GetPosition(), e.rotateTarget);
      b->SetAngularVelocity(e.keptAngularVelocity);
    }
    // A body that didn't move leaves its transform untouched, so the transform's version doesn't
    // change and the next sync has nothing to read.
    if (!SamePose(b->GetPosition(), b->GetAngle(), e.positionBefore, e.angleBefore)) WriteBack(e);
    rb.velocity_ = {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    rb.angularVelocity_ = b->GetAngularVelocity() * Mathf::Rad2Deg;
    rb.position_ = {b->GetPosition().x, b->GetPosition().y};
    rb.rotation_ = b->GetAngle() * Mathf::Rad2Deg;
  }
}

void Physics2DEngine::WriteBack(BodyEntry& e) {
  Transform& t = *e.rb->transform();
  const b2Vec2 p = e.body->GetPosition();
  if (p.x != e.positionBefore.x || p.y != e.positionBefore.y) t.SetPosition({p.x, p.y, t.position().z});
  // Turn about world z by what the body turned, keeping any other rotation of the transform.
  const float turned = e.body->GetAngle() - e.angleBefore;
  if (turned != 0.0f) t.SetRotation(Quaternion::AngleAxis(turned * Mathf::Rad2Deg, Vector3::forward()) * t.rotation());
  // The pose is read back from the transform, as rounding may make it differ slightly from the
  // body's. Storing this pose and the version after both setters keeps the next SyncBodies from
  // taking our own write for an outside move.
  Frame2D frame = FrameOf(t);
  e.syncedPosition = ToBox2D(frame.position);
  e.syncedAngle = frame.angle;
  e.watched = &t;
  e.seenVersion = t.worldVersion();  // up to date: just read
  e.usable = frame.usable();
}

}  // namespace engine::detail
