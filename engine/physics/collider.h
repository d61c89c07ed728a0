#pragma once
#include "engine/core/math/bounds.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object/behaviour.h"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderProxy;
struct ShapeDesc;
class PhysicsScene;
}  // namespace detail

// Base of the 3D colliders (box, sphere, capsule, mesh). A collider takes part in physics while it
// is enabled and its object is active in the hierarchy. It belongs to the nearest enabled
// Rigidbody on its object or an ancestor (attachedRigidbody): the solid colliders of one rigid
// body form one compound body. A collider without a rigid body is static and follows its
// transform: before a step its pose is read again only when the transform or one above it changed
// since the last step, so scenery that never moves costs next to nothing. Shapes are scaled by the transform's lossy scale; a
// shape of zero size (or with a non-finite parameter) stays inert: no contacts, no query hits.
//
// Contact callbacks (OnTriggerEnter/Stay/Exit, OnCollisionEnter/Stay/Exit) are collected during a
// physics step and delivered after it to every behaviour on the collider's object and on its rigid
// body's object (once each when they are the same object), disabled behaviours included.
//   - A trigger pair (either side a trigger) reports when at least one side has a rigid body,
//     kinematic ones included: static vs static trigger reports nothing.
//   - A collision pair (both solid) reports when at least one side has a non-kinematic rigid body:
//     kinematic vs kinematic or kinematic vs static reports nothing.
//   - Enter on the first step the two touch, stay on each later step, exit on the first step they
//     no longer touch (or their layers stop colliding).
//   - A pair that ends because one side is disabled, its object deactivated or destroyed, or its
//     isTrigger flag switched, sends no exit; if that collider comes back while the two still
//     overlap, the pair starts anew with an enter. A destroyed collider never reports again.
class Collider : public Behaviour {
 public:
  Collider() = default;
  Collider(const Collider& other);
  ~Collider() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);

  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape; a zero-size box at the object's position when inert.
  Bounds bounds() const;
  // The point of the collider nearest to `point`, or the point itself when it is inside. Mesh
  // colliders answer with their bounds.
  Vector3 ClosestPoint(Vector3 point) const;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  // Subclasses call this when a shape parameter changes.
  void ShapeChanged();

 private:
  friend class detail::PhysicsScene;
  virtual void DescribeShape(detail::ShapeDesc& out) const = 0;

  bool isTrigger_ = false;
  detail::ColliderProxy* proxy_ = nullptr;  // set while the physics world holds this collider
  detail::ColliderProxy* kept_ = nullptr;   // while switched off: its Bullet side, kept for its return
};

}  // namespace engine
