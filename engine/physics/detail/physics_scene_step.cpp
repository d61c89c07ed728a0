#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log/debug.h"
#include "engine/core/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/box_overlap.h"
#include "engine/physics/detail/bullet_allocator.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/physics_scene.h"
#include "engine/physics/detail/scene_helpers.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

namespace {

// Bullet damps by (1 - d)^dt; drag shrinks the velocity by drag * dt per step.
float DampingFor(float drag, float dt) {
  const float keep = std::clamp(1.0f - drag * dt, 0.0f, 1.0f);
  return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

bool NonZero(const btVector3& v) { return v.x() != 0 || v.y() != 0 || v.z() != 0; }

bool IsSingle(const btCollisionObject* object) {
  const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
  return tag && tag->single;
}

// A box of one of our colliders: the only box objects, since a body's object holds a compound.
const btBoxShape* BoxOf(const btCollisionObject* object) {
  if (object->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE || !IsSingle(object)) return nullptr;
  return static_cast<const btBoxShape*>(object->getCollisionShape());
}

TouchPoint PointOf(const btManifoldPoint& pt) {
  TouchPoint point;
  point.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
  point.normal = FromBt(pt.m_normalWorldOnB);  // from body 1 toward body 0
  point.separation = pt.getDistance();
  point.impulse = pt.getAppliedImpulse();
  return point;
}

}  // namespace

void PhysicsScene::Step(float dt) {
  if (!(dt > 0) || !std::isfinite(dt)) return;
  ++steps_;
  CloseHoles();
  DetectChanges();
  SyncStructure();
  if (steps_ == 1) WarmBulletBlocks();  // the level is built: keep blocks ready for play
  SyncPoses(dt, true);
  triggerOverlaps_.clear();
  dynamics_->stepSimulation(dt, 0, dt);
  WriteBack();
  GatherContacts();
}

void PhysicsScene::SyncTransforms() {
  CloseHoles();
  DetectChanges();
  SyncStructure();
  SyncPoses(0, false);
  dynamics_->updateAabbs();
}

void PhysicsScene::Deliver() { contacts_.Deliver(); }

size_t PhysicsScene::Hears(const Collider& self, const Rigidbody* body, uint64_t epoch, Behaviour** first,
                           std::vector<Ref<Behaviour>>* out) {
  ColliderProxy* p = self.proxy_;
  if (!p) return 0;
  const GameObject* own = self.gameObject();
  size_t count = p->receivers.Collect(own, epoch, first, out);
  if (body && body->gameObject() != own) count += p->bodyReceivers.Collect(body->gameObject(), epoch, first, out);
  return count;
}

void PhysicsScene::WarnBadPose(bool& warned, const GameObject* go) {
  if (warned) return;
  warned = true;
  Debug::LogWarning("Physics: '" + (go ? go->name() : std::string("?")) +
                    "' has a non-finite position or rotation; it is left out of the simulation until it is finite");
}

// ---------------------------------------------------------------- before the step

void PhysicsScene::SyncPoses(float dt, bool stepping) {
  // Only moved colliders need a look, unless one is suspended (it is tried every step) or the
  // change detection could not tell.
  if (fullSync_ || anySuspended_) {
    anySuspended_ = false;
    for (auto& p : colliders_) {
      if (!p || !p->object) continue;
      SyncCollider(*p);
      anySuspended_ = anySuspended_ || p->suspended;
    }
  } else {
    for (ColliderProxy* p : movedColliders_) {
      if (p->object) SyncCollider(*p);
    }
  }
  movedColliders_.clear();
  if (stepping) KeepRestlessMoving();
  for (auto& b : bodies_) {
    if (b->body) SyncBody(*b, dt, stepping);
  }
}

void PhysicsScene::Stir(ColliderProxy& p) {
  p.movedAt = steps_;
  if (p.restless) return;
  p.restless = true;
  restless_.push_back({&p, p.serial});
}

// Proxies are never freed while the scene lives (removed ones are kept or spare), so an entry's
// pointer is safe to read; one that left the world, joined a body or rested long enough goes.
void PhysicsScene::KeepRestlessMoving() {
  for (size_t i = 0; i < restless_.size();) {
    ColliderProxy& p = *restless_[i].proxy;
    const bool same = p.serial == restless_[i].serial;
    if (same && p.restless && p.object && p.inWorld && !p.parked && !p.body && !p.suspended &&
        steps_ - p.movedAt <= kRestlessSteps) {
      if (p.movedAt != steps_) dynamics_->updateSingleAabb(p.object.get());
      ++i;
      continue;
    }
    if (same) p.restless = false;
    restless_[i] = restless_.back();
    restless_.pop_back();
  }
}

void PhysicsScene::SyncCollider(ColliderProxy& p) {
  const Transform* t = p.go->transform();
  // An unchanged transform is not read at all: statics cost nothing after their first step.
  if (!p.suspended && t->worldVersion() == p.seenVersion) return;
  const Vector3 position = t->position();
  const Quaternion rotation = t->rotation();
  p.seenVersion = t->worldVersion();  // up to date: just read
  if (!p.suspended && IdenticalBits(position, p.seenPosition) && IdenticalBits(rotation, p.seenRotation)) return;
  p.seenPosition = position;
  p.seenRotation = rotation;
  const btTransform pose = p.shape->centred ? ToBt(position, rotation) : ToBt(position, rotation) * p.shape->offset;
  if (p.body && p.shape->centred && p.go == p.body->go) {
    p.body->sharedPose = pose;
    p.body->sharedFrom = t;
    p.body->sharedVersion = p.seenVersion;
  }
  if (!IsFinite(pose)) {
    if (!p.suspended) Suspend(p);
    return;
  }
  if (p.suspended) {
    p.suspended = false;
    p.object->setWorldTransform(pose);
    p.object->setInterpolationWorldTransform(pose);
    dynamics_->addCollisionObject(p.object.get(), 1, -1);
    p.inWorld = true;
    p.object->forceActivationState(p.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    return;
  }
  p.object->setWorldTransform(pose);
  // Objects of a body are active and refreshed by the step; static ones are not.
  if (!p.body) {
    dynamics_->updateSingleAabb(p.object.get());
    Stir(p);
  }
}

void PhysicsScene::SyncBody(BodyProxy& b, float dt, bool stepping) {
  Rigidbody& r = *b.rigidbody;
  const GameObject& go = *b.go;
  btRigidBody& body = *b.body;
  const bool moved = r.hasMovePosition_ || r.hasMoveRotation_;
  if (stepping) b.moved = moved;
  // The pose is read only when the transform changed since it was last read or written (the
  // body keeps where it was, and a kinematic one is still); a suspended body waits for a
  // finite one.
  if (moved || b.suspended || go.transform()->worldVersion() != b.poseVersion) {
    const Transform* t = go.transform();
    const uint64_t version = CurrentVersion(*t);
    btTransform pose = b.sharedFrom == t && b.sharedVersion == version ? b.sharedPose : ObjectPose(go);
    b.poseVersion = version;  // up to date: just read
    if (r.hasMovePosition_) pose.setOrigin(ToBt(r.movePosition_));
    if (r.hasMoveRotation_) pose.setRotation(ToBt(r.moveRotation_));
    if (stepping) r.hasMovePosition_ = r.hasMoveRotation_ = false;
    if (!IsFinite(pose)) {
      if (!b.suspended) Suspend(b);
      r.linear_ = r.angular_ = {};
      return;
    }
    if (b.suspended) {
      b.suspended = false;
      body.setWorldTransform(pose);
      body.setInterpolationWorldTransform(pose);
      b.written = pose;
      AddBody(b);
      anyDirty_ = true;  // its joints come back at the next structure pass
    }
    if (b.kinematic) {
      // Bullet derives the kinematic velocity from the previous pose.
      body.setWorldTransform(pose);
    } else if (moved || !NearlySame(pose, b.written)) {
      // Moved by other code since the last step: teleport.
      body.setWorldTransform(pose);
      body.setInterpolationWorldTransform(pose);
      body.activate(true);
      b.written = pose;
    }
  }
  // Colliders on descendants may move relative to the body; a move of the body moves theirs too.
  bool reshaped = false;
  for (size_t i = 0; i < b.children.size(); ++i) {
    ColliderProxy& child = *b.children[i];
    if (child.go == &go) continue;
    const Transform* t = child.go->transform();
    if (t->worldVersion() == child.seenVersion) continue;
    const btTransform relative = RelativePose(b, child);
    child.seenVersion = CurrentVersion(*t);
    if (!IsFinite(relative) || NearlySame(relative, child.relative)) continue;
    child.relative = relative;
    b.compound->updateChildTransform(static_cast<int>(i), relative, false);
    reshaped = true;
  }
  if (reshaped) b.compound->recalculateLocalAabb();
  if (!stepping) return;

  if (b.kinematic) {
    r.linear_ = r.angular_ = {};
    r.wantsSleep_ = false;
    return;
  }
  if (b.dampingFor[0] != r.drag_ || b.dampingFor[1] != r.angularDrag_ || b.dampingFor[2] != dt) {
    body.setDamping(DampingFor(r.drag_, dt), DampingFor(r.angularDrag_, dt));
    b.dampingFor[0] = r.drag_;
    b.dampingFor[1] = r.angularDrag_;
    b.dampingFor[2] = dt;
  }
  const btVector3 force = ToBt(r.linear_.force + r.linear_.acceleration * r.mass_);
  const btVector3 torque = ToBt(r.angular_.force);
  const btVector3 dv = ToBt(r.linear_.impulse / r.mass_ + r.linear_.velocityChange);
  const btVector3 dw = body.getInvInertiaTensorWorld() * ToBt(r.angular_.impulse) +
                       ToBt(r.angular_.velocityChange + r.angular_.acceleration * dt);
  r.linear_ = r.angular_ = {};
  if (NonZero(force)) body.applyCentralForce(force);
  if (NonZero(torque)) body.applyTorque(torque);
  if (NonZero(dv)) body.setLinearVelocity(body.getLinearVelocity() + dv * body.getLinearFactor());
  if (NonZero(dw)) body.setAngularVelocity(body.getAngularVelocity() + dw * body.getAngularFactor());
  if (NonZero(force) || NonZero(torque) || NonZero(dv) || NonZero(dw)) body.activate(true);
  if (r.wantsSleep_) {
    r.wantsSleep_ = false;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
  }
  b.contactVelocity = body.getLinearVelocity();
}

void PhysicsScene::Suspend(ColliderProxy& p) {
  if (p.inWorld) dynamics_->removeCollisionObject(p.object.get());
  p.inWorld = false;
  p.suspended = true;
  anySuspended_ = true;
  contacts_.Forget(p.serial);
  WarnBadPose(p.warned, p.collider->gameObject());
}

void PhysicsScene::Suspend(BodyProxy& b) {
  TearDownJointsOf(b);
  RemoveBody(b);
  b.suspended = true;
  for (ColliderProxy* child : b.children) contacts_.Forget(child->serial);
  WarnBadPose(b.warned, b.rigidbody->gameObject());
}

// ---------------------------------------------------------------- the step

// A pair keeps its way for its whole life: an object whose trigger flag or shape changes leaves
// its pairs (Rebuild), so a box pair never switches between the overlap test and a manifold.
void PhysicsScene::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const bool trigger = ((a->getCollisionFlags() | b->getCollisionFlags()) & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
  const btBoxShape* boxA = trigger ? BoxOf(a) : nullptr;
  const btBoxShape* boxB = boxA ? BoxOf(b) : nullptr;
  if (!boxB || pair.m_algorithm) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    return;
  }
  if (!dispatcher.needsCollision(a, b)) return;
  const btTransform& poseA = a->getWorldTransform();
  const btTransform& poseB = b->getWorldTransform();
  if (!BoxesOverlap(boxA->getHalfExtentsWithMargin(), poseA.getBasis(), poseA.getOrigin(),
                    boxB->getHalfExtentsWithMargin(), poseB.getBasis(), poseB.getOrigin()))
    return;
  // BoxOf found both to be objects of one collider each.
  ColliderProxy* first = static_cast<const ObjectTag*>(a->getUserPointer())->single;
  ColliderProxy* second = static_cast<const ObjectTag*>(b->getUserPointer())->single;
  first->scene->triggerOverlaps_.emplace_back(first, second);
}

// ---------------------------------------------------------------- after the step

void PhysicsScene::WriteBack() {
  // Parents first, so that a child body written later lands where it should.
  for (BodyProxy* b : bodiesByDepth_) {
    if (!b->body || b->suspended) continue;
    btRigidBody& body = *b->body;
    Transform* t = b->go->transform();
    const btTransform& w = body.getWorldTransform();
    if (b->kinematic) {
      if (b->moved) {
        t->SetPositionAndRotation(FromBt(w.getOrigin()), FromBt(w.getRotation()));
        b->poseVersion = CurrentVersion(*t);
      }
      b->moved = false;
      b->contactVelocity = body.getLinearVelocity();
      continue;
    }
    if (!body.isActive()) continue;
    if (!IsFinite(w)) {
      Suspend(*b);
      continue;
    }
    t->SetPositionAndRotation(FromBt(w.getOrigin()), FromBt(w.getRotation()));
    b->written = ObjectPose(*b->go);
    b->poseVersion = t->worldVersion();  // up to date: just read
    // Queries before the next step see the body where it went.
    dynamics_->updateSingleAabb(&body);
  }
}

bool PhysicsScene::Qualifies(const ColliderProxy& a, const ColliderProxy& b, bool trigger) const {
  if ((collides_[static_cast<size_t>(a.layer)] & (1u << b.layer)) == 0) return false;
  if (trigger) return a.body || b.body;
  auto dynamic = [](const ColliderProxy& p) { return p.body && !p.body->kinematic; };
  return dynamic(a) || dynamic(b);
}

ColliderProxy* PhysicsScene::ColliderAt(const btCollisionObject* object, int childIndex) {
  const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
  if (!tag) return nullptr;
  if (tag->single) return tag->single;
  if (const BodyProxy* b = tag->body) {
    const auto& children = b->children;
    if (childIndex >= 0 && childIndex < static_cast<int>(children.size()))
      return children[static_cast<size_t>(childIndex)];
    if (children.size() == 1) return children.front();
  }
  return nullptr;
}

void PhysicsScene::GatherContacts() {
  // A trigger pair has no use for the velocities.
  auto side = [](const ColliderProxy& p, bool withVelocity = true) {
    TouchSide s;
    s.collider = p.collider;
    s.body = p.body ? p.body->rigidbody : nullptr;
    s.serial = p.serial;
    if (p.body && withVelocity) s.velocity = FromBt(p.body->contactVelocity);
    return s;
  };
  for (const auto& [a, b] : triggerOverlaps_) {
    if (a == b || !(a->trigger || b->trigger) || !Qualifies(*a, *b, true)) continue;
    contacts_.Touch(side(*a, false), side(*b, false), true, nullptr);
  }
  triggerOverlaps_.clear();
  const int manifolds = dispatcher_->getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const int count = m->getNumContacts();
    if (count == 0) continue;
    // Between two objects of one collider each every point names the same pair: it is worked
    // out once, and a trigger pair needs only one point that overlaps.
    if (IsSingle(m->getBody0()) && IsSingle(m->getBody1())) {
      ColliderProxy* a = ColliderAt(m->getBody0(), -1);
      ColliderProxy* b = ColliderAt(m->getBody1(), -1);
      if (a == b) continue;
      const bool trigger = a->trigger || b->trigger;
      if (!Qualifies(*a, *b, trigger)) continue;
      if (trigger) {
        for (int k = 0; k < count; ++k) {
          if (m->getContactPoint(k).getDistance() > 0) continue;
          contacts_.Touch(side(*a, false), side(*b, false), true, nullptr);
          break;
        }
        continue;
      }
      const TouchSide sa = side(*a), sb = side(*b);
      for (int k = 0; k < count; ++k) {
        const TouchPoint point = PointOf(m->getContactPoint(k));
        contacts_.Touch(sa, sb, false, &point);
      }
      continue;
    }
    for (int k = 0; k < count; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      ColliderProxy* a = ColliderAt(m->getBody0(), pt.m_index0);
      ColliderProxy* b = ColliderAt(m->getBody1(), pt.m_index1);
      if (!a || !b || a == b) continue;
      const bool trigger = a->trigger || b->trigger;
      // Triggers need a real overlap; solid contacts count within Bullet's contact margin.
      if (trigger && pt.getDistance() > 0) continue;
      if (!Qualifies(*a, *b, trigger)) continue;
      if (trigger) {
        contacts_.Touch(side(*a, false), side(*b, false), true, nullptr);
        continue;
      }
      const TouchPoint point = PointOf(pt);
      contacts_.Touch(side(*a), side(*b), false, &point);
    }
  }
  contacts_.EndStep();
}

}  // namespace engine::detail
