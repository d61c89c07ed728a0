#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math/bounds.h"
#include "engine/core/math/vector2.h"
#include "engine/core/object/behaviour.h"
#include "engine/physics2d/collider_piece2d.h"

namespace engine {

class Rigidbody2D;
namespace detail {
class Physics2DEngine;
}

// Base of the 2D colliders (box, circle, polygon, capsule). A collider takes part in 2D physics
// and queries while it is enabled and its object is active in the hierarchy.
//
// Placement. The shape follows the transform's world matrix seen in the xy plane: position
// (x, y), rotation about z and scale (x, y); z plays no part. Transform changes are picked up
// before every physics step and every query.
//
// Bodies. A collider belongs to the first enabled Rigidbody2D on its object or an ancestor
// (attachedRigidbody). A collider without one is moved by its transform alone: it gets a hidden
// kinematic body that is put where the transform is before each step. Such colliders DO report
// contacts with each other and with kinematic and static bodies (this is how pieces dragged on
// a canvas meet); dynamic bodies collide with them as with an immovable wall.
//
// Pairs. Two colliders form a pair when their layers collide (Physics2D::IgnoreLayerCollision),
// except: colliders of one body, colliders without a body on the same object, and colliders of
// two static bodies. A pair is a trigger pair when either side is a trigger; otherwise it is a
// collision pair (solid: when a dynamic body takes part, they also push each other).
//
// Callbacks. A pair gets Enter on the first step it touches, Stay on every later step it still
// touches, Exit on the first step it no longer does (OnTrigger*2D(other) for trigger pairs,
// OnCollision*2D(collision) for collision pairs). They are gathered during the step and
// delivered after it, for each side to every behaviour on the collider's object and then on its
// body's object (if that is another one); disabled behaviours receive them too. Within a step:
// exits first, then enters, then stays; pairs in creation order of their colliders. Callbacks
// may move, disable or destroy anything: a callback is skipped once its receiver, its collider or
// the partner's collider has been destroyed.
//
// Leaving. When a side is disabled, its object deactivated or destroyed while the pair touches,
// the pair is simply forgotten: no Exit for it (callbacks already gathered in that step are still
// delivered while both colliders live). Enabling the collider again while it still overlaps
// gives a new Enter. Switching isTrigger forgets the collider's pairs the same way; a pair that
// still overlaps starts anew with an Enter of the new kind.
//
// Bad input. A zero-size shape, a polygon of fewer than three distinct points (or of no area)
// and a transform at a non-finite position make no shape: the collider (or that part of it)
// meets nothing and no query hits it. A warning is logged once per collider.
class Collider2D : public Behaviour {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) {
    isTrigger_ = trigger;
    ShapeChanged();
  }
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
  }

  // The body this collider belongs to (see above); none when moved by its transform alone.
  Rigidbody2D* attachedRigidbody() const;
  // World-space box around the shape (z: the transform's z, no depth); empty when inactive or
  // degenerate.
  Bounds bounds() const;
  // Whether the world point lies in the shape; false when inactive or degenerate.
  bool OverlapPoint(Vector2 point) const;

  // The shape as convex pieces, in the collider's own space scaled by `scale` (the transform's
  // scale in x and y, with sign), before rotation and translation.
  virtual void AppendPieces(Vector2 scale, std::vector<ColliderPiece2D>& out) const = 0;

 protected:
  void OnEnable() final;
  void OnDisable() final;
  // Subclasses call this when a parameter that AppendPieces reads changes: the physics reads a
  // collider's shape again only after this or a change of its transform.
  void ShapeChanged() { ++shapeVersion_; }

 private:
  friend class detail::Physics2DEngine;
  uint64_t shapeVersion_ = 0;
  bool isTrigger_ = false;
  Vector2 offset_;
  detail::Physics2DEngine* engine_ = nullptr;  // set while registered
  uint64_t physicsId_ = 0;
};

}  // namespace engine
