/*
 * Registers a collider with the physics scene and answers geometric queries about it. Subclasses
 * supply their settings through DescribeShape, which bounds and ClosestPoint read directly, so
 * both also work while the collider is not registered. Changes reach the scene only while proxy_
 * is set.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/physics_scene.h"
#include "engine/physics/detail/scene_helpers.h"
#include "engine/physics/detail/shape_desc.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// A copy has the settings, not the registration.
Collider::Collider(const Collider& other) : Behaviour(other), isTrigger_(other.isTrigger_) {}

Collider::~Collider() {
  // A collider destroyed while switched off has no proxy_, but its Bullet side is still held
  // through kept_, so that one must be discarded too.
  if (proxy_) {
    proxy_->scene->Discard(*this);
  } else if (kept_) {
    kept_->scene->Discard(*this);
  }
}

void Collider::OnEnable() {
  if (World* world = World::current()) world->System<PhysicsWorld>().scene().Add(*this);
}

void Collider::OnDisable() {
  if (proxy_) proxy_->scene->Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (proxy_) proxy_->scene->Changed(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // Climbs from the collider's own object to the root. Bodies that are disabled or being destroyed
  // are passed over, so one on a grandparent is found past a disabled one on the parent.
  for (const GameObject* go = gameObject(); go; go = go->parent()) {
    for (const auto& c : go->components()) {
      auto* body = c->isBeingDestroyed() ? nullptr : dynamic_cast<Rigidbody*>(c.get());
      if (body && body->enabled()) return body;
    }
  }
  return nullptr;
}

Bounds Collider::bounds() const {
  const Transform* t = transform();
  if (!t) return {};
  const btTransform pose = detail::ObjectPose(*gameObject());
  btVector3 lo, hi;
  // The registered shape is reused only while it is not dirty; otherwise a temporary one is built
  // from the current settings and scale, just for this answer.
  if (proxy_ && !proxy_->dirty && proxy_->shape) {
    proxy_->shape->shape->getAabb(pose * proxy_->shape->offset, lo, hi);
  } else {
    detail::ShapeDesc desc;
    DescribeShape(desc);
    auto shape = detail::BuildShape(desc, t->lossyScale());
    if (!shape) return Bounds(t->position(), Vector3::zero());
    shape->shape->getAabb(pose * shape->offset, lo, hi);
  }
  if (!detail::IsFinite(detail::FromBt(lo)) || !detail::IsFinite(detail::FromBt(hi)))
    return Bounds(t->position(), Vector3::zero());
  Bounds b;
  b.SetMinMax(detail::FromBt(lo), detail::FromBt(hi));
  return b;
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
  using Kind = detail::ShapeDesc::Kind;
  const Transform* t = transform();
  if (!t) return point;
  detail::ShapeDesc d;
  DescribeShape(d);
  const Vector3 s = t->lossyScale();
  const Vector3 a{std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
  const Quaternion rot = t->rotation();
  // The offset uses the signed scale, so mirroring moves the center to the other side, while the
  // extents below use absolute values.
  const Vector3 center = t->position() + rot * Vector3::Scale(d.center, s);
  switch (d.kind) {
    case Kind::Box: {
      const Vector3 half =
          Vector3::Scale(Vector3{std::fabs(d.size.x), std::fabs(d.size.y), std::fabs(d.size.z)}, a) * 0.5f;
      Vector3 local = Quaternion::Inverse(rot) * (point - center);
      // Clamping per axis in the box's own frame: with half (1, 1, 1), local (3, 0.5, -2) becomes
      // (1, 0.5, -1).
      local = Vector3::Min(Vector3::Max(local, -half), half);
      return center + rot * local;
    }
    case Kind::Sphere: {
      const float r = d.radius * std::max({a.x, a.y, a.z});
      const Vector3 offset = point - center;
      return offset.magnitude() <= r ? point : center + offset.normalized() * r;
    }
    case Kind::Capsule: {
      const int axis = std::clamp(d.direction, 0, 2);
      float across = 0;
      for (int i = 0; i < 3; ++i) {
        if (i != axis) across = std::max(across, a[i]);
      }
      const float r = d.radius * across;
      Vector3 unit;
      unit[axis] = 1;
      const Vector3 dir = rot * unit;
      // Half the length of the segment between the cap centers: height 2, radius 0.5 and scale 1
      // give 1 - 0.5 = 0.5. The floor of 0 turns a too short capsule into a sphere.
      const float half = std::max(0.0f, 0.5f * std::fabs(d.height) * a[axis] - r);
      const float along = std::clamp(Vector3::Dot(point - center, dir), -half, half);
      const Vector3 core = center + dir * along;
      const Vector3 offset = point - core;
      return offset.magnitude() <= r ? point : core + offset.normalized() * r;
    }
    case Kind::ConvexMesh:
    case Kind::TriangleMesh: break;
  }
  return bounds().ClosestPoint(point);
}

}  // namespace engine
