/*
 * Registers colliders with the 2D physics engine and answers questions about their shape. Enabling
 * adds the collider to the current World's engine, and disabling or destroying it takes it out.
 * Bounds and point tests do not ask the engine: both rebuild the collider's pieces from its
 * transform at each call, so they see a move before the next step does.
 */
#include "engine/physics2d/collider2d.h"

#include <algorithm>

#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/physics2d/detail/physics2d_engine.h"
#include "engine/physics2d/detail/shape_tools.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

namespace {

// The usable pieces of the collider, in world space.
std::vector<ColliderPiece2D> WorldPieces(const Collider2D& collider) {
  std::vector<ColliderPiece2D> out;
  // An inactive collider or an unusable frame yields no pieces, which gives empty bounds and no
  // overlap.
  if (!collider.isActiveAndEnabled()) return out;
  detail::Frame2D frame = detail::FrameOf(*collider.transform());
  if (!frame.usable()) return out;
  std::vector<ColliderPiece2D> local;
  // Scale goes in before rotation because each shape treats it differently, a circle staying round
  // for one. Placed then only has to turn and move the piece.
  collider.AppendPieces(frame.scale, local);
  for (const ColliderPiece2D& piece : local) {
    ColliderPiece2D placed = detail::Placed(piece, frame.angle, frame.position);
    if (detail::IsUsable(placed)) out.push_back(placed);
  }
  return out;
}

}  // namespace

// The registration with an engine is not copied; the copy gets its own in OnEnable.
Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), offset_(other.offset_) {}

Collider2D::~Collider2D() {
  // Only when a World goes away without callbacks; otherwise OnDisable has unregistered.
  if (engine_) engine_->Remove(*this);
}

void Collider2D::OnEnable() {
  if (World* world = World::current()) world->System<Physics2DWorld>().engine().Add(*this);
}

void Collider2D::OnDisable() {
  if (engine_) engine_->Remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Walks the components in place: asked on every step a collider moves and for every callback.
  for (GameObject* go = gameObject(); go; go = go->parent()) {
    for (const auto& c : go->components()) {
      // A body that is being destroyed or is disabled is passed over, so the search goes on and
      // may end at one further up.
      auto* body = c->isBeingDestroyed() ? nullptr : dynamic_cast<Rigidbody2D*>(c.get());
      if (body && body->isActiveAndEnabled()) return body;
    }
  }
  return nullptr;
}

Bounds Collider2D::bounds() const {
  std::vector<ColliderPiece2D> pieces = WorldPieces(*this);
  if (pieces.empty()) return {};
  // Starts inside out, with lo at the largest coordinate and hi at the smallest, so the first
  // piece replaces both.
  Vector2 lo{detail::kMaxCoordinate, detail::kMaxCoordinate};
  Vector2 hi = -lo;
  for (const ColliderPiece2D& p : pieces) {
    if (p.kind == ColliderPiece2D::Kind::Circle) {
      lo = Vector2::Min(lo, p.center - Vector2{p.radius, p.radius});
      hi = Vector2::Max(hi, p.center + Vector2{p.radius, p.radius});
      continue;
    }
    for (int i = 0; i < p.pointCount; ++i) {
      lo = Vector2::Min(lo, p.points[static_cast<size_t>(i)]);
      hi = Vector2::Max(hi, p.points[static_cast<size_t>(i)]);
    }
  }
  // The box is flat: both its z limits are the transform's z.
  float z = transform()->position().z;
  Bounds b;
  b.SetMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
  return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (!detail::IsFinite(point)) return false;
  // A body that is not simulated takes its colliders out of point tests, while a collider without
  // a body is still tested.
  if (Rigidbody2D* body = attachedRigidbody(); body && !body->simulated()) return false;
  // The pieces are already in world space, so the test needs no further transform.
  b2Transform identity;
  identity.SetIdentity();
  b2CircleShape circle;
  b2PolygonShape polygon;
  for (const ColliderPiece2D& p : WorldPieces(*this)) {
    // ToShape is given both shapes and returns the one to test; they are reused from piece to
    // piece, so the pointer must not be kept.
    if (detail::ToShape(p, circle, polygon)->TestPoint(identity, b2Vec2(point.x, point.y))) return true;
  }
  return false;
}

}  // namespace engine
