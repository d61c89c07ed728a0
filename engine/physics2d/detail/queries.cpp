// Point, circle and ray queries.
#include <algorithm>
#include <cmath>

#include "engine/core/object/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/detail/physics2d_engine.h"
#include "engine/physics2d/detail/shape_tools.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine::detail {

namespace {

// Rays are cut to this length (an unbounded one has no end point for Box2D).
constexpr float kMaxRayLength = 1e6f;

float DepthOf(const ColliderEntry& e) { return e.collider->transform()->position().z; }

// Nearest the camera first, then creation order.
bool Nearer(const ColliderEntry* a, const ColliderEntry* b) {
  // The id breaks ties in depth, which keeps the order of results the same from call to call.
  float za = DepthOf(*a), zb = DepthOf(*b);
  return za != zb ? za < zb : a->id < b->id;
}

std::vector<Collider2D*> CollidersOf(std::vector<ColliderEntry*> entries) {
  std::sort(entries.begin(), entries.end(), Nearer);
  std::vector<Collider2D*> out;
  out.reserve(entries.size());
  for (ColliderEntry* e : entries) out.push_back(e->collider);
  return out;
}

bool Contains(const std::vector<ColliderEntry*>& list, const ColliderEntry* e) {
  return std::find(list.begin(), list.end(), e) != list.end();
}

}  // namespace

bool Physics2DEngine::Accepts(const ColliderEntry& e, LayerMask mask) const {
  // Tests the layer and trigger flag stored in the entry, not the collider's own, so callers run
  // Sync first.
  return mask.Contains(e.layer) && (queriesHitTriggers_ || !e.trigger);
}

std::vector<ColliderEntry*> Physics2DEngine::EntriesAtPoint(Vector2 point, LayerMask mask) {
  const b2Vec2 p(point.x, point.y);
  // The box only has to find candidates, so it is slightly larger than the point; TestPoint below
  // decides exactly.
  const b2Vec2 margin(1e-4f, 1e-4f);
  b2AABB box;
  box.lowerBound = p - margin;
  box.upperBound = p + margin;
  FixtureQuery query;
  b2_->QueryAABB(&query, box);
  std::vector<ColliderEntry*> out;
  for (b2Fixture* f : query.found) {
    ColliderEntry* e = EntryOf(f);
    // A collider can own several fixtures, and the Contains check lists it once however many of
    // them hold the point.
    if (!e || !Accepts(*e, mask) || Contains(out, e)) continue;
    if (f->TestPoint(p)) out.push_back(e);
  }
  return out;
}

std::vector<Collider2D*> Physics2DEngine::OverlapPointAll(Vector2 point, LayerMask mask) {
  // Input that can hit nothing returns before Sync, so such a call does not move any body.
  if (!IsFinite(point) || mask.value == 0) return {};
  Sync();
  return CollidersOf(EntriesAtPoint(point, mask));
}

std::vector<Collider2D*> Physics2DEngine::OverlapCircleAll(Vector2 center, float radius, LayerMask mask) {
  if (!IsFinite(center) || !IsFinite(radius) || radius < 0.0f || mask.value == 0) return {};
  Sync();
  b2CircleShape circle;
  circle.m_p.Set(center.x, center.y);
  circle.m_radius = radius;
  // The circle is given in world coordinates already, so it needs no transform, while fixture
  // shapes are in their body's space and take the body's.
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  circle.ComputeAABB(&box, identity, 0);
  FixtureQuery query;
  b2_->QueryAABB(&query, box);
  std::vector<ColliderEntry*> out;
  for (b2Fixture* f : query.found) {
    ColliderEntry* e = EntryOf(f);
    if (!e || !Accepts(*e, mask) || Contains(out, e)) continue;
    if (b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) out.push_back(e);
  }
  return CollidersOf(std::move(out));
}

std::vector<RaycastHit2D> Physics2DEngine::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  // Infinity is a valid distance, hence the NaN test instead of IsFinite; the length is cut below.
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(distance) || distance < 0.0f || mask.value == 0) return {};
  Sync();
  const Vector2 dir = direction.normalized();
  const float length = std::min(distance, kMaxRayLength);

  struct Hit {
    ColliderEntry* entry;
    Vector2 point, normal;
    float distance;
  };
  std::vector<Hit> hits;
  // Colliders holding the origin are hit right there.
  for (ColliderEntry* e : EntriesAtPoint(origin, mask)) hits.push_back({e, origin, -dir, 0.0f});

  const b2Vec2 p1(origin.x, origin.y);
  const b2Vec2 p2 = p1 + length * b2Vec2(dir.x, dir.y);
  // Box2D needs a ray of some length. With a zero direction or distance, the hits at the origin
  // are the whole result.
  if ((p2 - p1).LengthSquared() > 0.0f) {
    struct RayQuery : b2RayCastCallback {
      Physics2DEngine* engine;
      LayerMask mask;
      float length;
      std::vector<Hit>* hits;
      float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        ColliderEntry* e = EntryOf(f);
        if (!e || !engine->Accepts(*e, mask)) return -1.0f;  // look through it
        // Box2D reports a fraction of the cut ray: 0.2 of a length of 50 is a distance of 10.
        const float d = fraction * length;
        auto it = std::find_if(hits->begin(), hits->end(), [e](const Hit& h) { return h.entry == e; });
        // One hit is kept per collider, the nearest over its fixtures. A collider that holds the
        // origin stays at distance 0, since no d is below that.
        if (it == hits->end()) {
          hits->push_back({e, {point.x, point.y}, {normal.x, normal.y}, d});
        } else if (d < it->distance) {
          *it = {e, {point.x, point.y}, {normal.x, normal.y}, d};
        }
        return 1.0f;  // every hit, not only the nearest
      }
    } query;
    query.engine = this;
    query.mask = mask;
    query.length = length;
    query.hits = &hits;
    b2_->RayCast(&query, p1, p2);
  }

  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    // Box2D reports fixtures in no useful order, so hits are sorted here. Equal distances, such as
    // several colliders around the origin, fall back to depth and creation order.
    return a.distance != b.distance ? a.distance < b.distance : Nearer(a.entry, b.entry);
  });
  std::vector<RaycastHit2D> out;
  out.reserve(hits.size());
  for (const Hit& h : hits) {
    RaycastHit2D hit;
    hit.collider = h.entry->collider;
    hit.rigidbody = hit.collider->attachedRigidbody();
    hit.transform = hit.collider->transform();
    hit.point = h.point;
    hit.normal = h.normal;
    hit.distance = h.distance;
    // Relative to the cut length, not the distance asked for: with an infinite distance, a hit at
    // 10 gives 10 / 1e6 = 1e-5.
    hit.fraction = length > 0.0f ? h.distance / length : 0.0f;
    out.push_back(hit);
  }
  return out;
}

}  // namespace engine::detail
