/*
 * Answers ray, sphere sweep and sphere overlap queries against the Bullet world and turns the
 * results into engine hits. A query calls SyncStructure, rejects unusable input, then hands a
 * collector to a broadphase walk or a Bullet test. The collectors turn down whole objects by layer
 * first, then single colliders by layer, trigger setting and suspension. Ray and sweep hits are
 * kept as fractions of the segment built by PrepareSweep, and its length scales them into
 * distances. The ray queries of a scene share one scratch buffer, so two of them must not run at
 * the same time.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/physics_scene.h"
#include "engine/physics/detail/query_reference.h"
#include "engine/physics/detail/ray_shapes.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

namespace {

// A collider a query may report.
bool Accepts(const ColliderProxy* p, LayerMask mask, bool triggers) {
  // A suspended collider is turned down whatever its layer. The null check also covers a
  // ColliderAt lookup that found nothing.
  if (!p || p->suspended) return false;
  const Collider* c = p->collider;
  return mask.Contains(c->gameObject()->layer()) && (triggers || !c->isTrigger());
}

// Cheap test on a whole Bullet object before its shapes are looked at.
bool MayAccept(const btBroadphaseProxy* proxy, LayerMask mask) {
  const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
  // The layers are compared as bits and one shared bit is enough: 0b0110 passes a mask of 0b0100.
  // Accepts still has to decide for the single collider. An object without a tag is skipped.
  return tag && (tag->layers & static_cast<uint32_t>(mask.value)) != 0;
}

using Record = QueryRecord;

// Equal fractions fall back to the serial, so sorted hits come out in the same order whatever
// order they were met in.
bool Nearer(const Record& a, const Record& b) {
  return a.fraction != b.fraction ? a.fraction < b.fraction : a.proxy->serial < b.proxy->serial;
}

// One record per collider, its nearest.
void Keep(std::vector<Record>& records, const Record& r) {
  // A collider reported at 0.6 and then at 0.4 ends up with one record at 0.4; an equal fraction
  // leaves the earlier record in place. The search is linear in the number of colliders hit so
  // far.
  for (Record& old : records) {
    if (old.proxy != r.proxy) continue;
    if (r.fraction < old.fraction) old = r;
    return;
  }
  records.push_back(r);
}

struct RayCollector : btCollisionWorld::RayResultCallback {
  LayerMask mask;
  bool triggers;
  bool nearestOnly;
  std::vector<Record>& records;  // every collider's nearest (RaycastAll); the scene's reused buffer
  Record best{};                 // the nearest of all (Raycast)
  bool hasBest = false;

  RayCollector(LayerMask m, bool t, bool nearest, std::vector<Record>& scratch)
      : mask(m), triggers(t), nearestOnly(nearest), records(scratch) {
    // The buffer is borrowed and may still hold the records of the query before.
    records.clear();
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayAccept(proxy, mask); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Inside a compound, Bullet reports the child's index as the triangle index.
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderProxy* p = PhysicsScene::ColliderAt(r.m_collisionObject, index);
    if (!Accepts(p, mask, triggers)) return m_closestHitFraction;
    // A normal given in the object's own space is turned by the basis alone, since a direction
    // must not be moved by the origin.
    const btVector3 normal = normalInWorldSpace
                                 ? r.m_hitNormalLocal
                                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const Record record{p, r.m_hitFraction, normal, btVector3(0, 0, 0)};
    // A nearest-only query shrinks the closest fraction, so that whatever lies farther is cut. The
    // other kind leaves it at 1, because a shortened ray would lose the colliders behind the first
    // hit.
    if (nearestOnly) {
      if (!hasBest || Nearer(record, best)) best = record;
      hasBest = true;
      m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
    } else {
      Keep(records, record);
    }
    return m_closestHitFraction;
  }
};

// The broadphase walk of a ray query. It does what Bullet's own ray test does for each object the
// ray's box meets (the same objects in the same order, each answer handed to the collector as
// Bullet hands it), but looks at the object's colliders before its shape, and tests boxes and
// spheres exactly instead of by the generic convex cast.
struct RayWalk : btBroadphaseRayCallback {
  // Held by reference, so the collector must outlive the walk. Its closest fraction is read again
  // for each object and so reflects the hits made so far.
  RayCollector& collector;
  btTransform fromPose, toPose;
  btVector3 from, to;
  bool generic;  // every shape through Bullet's convex cast, as a reference for tests

  RayWalk(RayCollector& c, const btVector3& f, const btVector3& t, bool genericOnly)
      : collector(c),
        fromPose(btMatrix3x3::getIdentity(), f),
        toPose(btMatrix3x3::getIdentity(), t),
        from(f),
        to(t),
        generic(genericOnly) {
    // Only Bullet's own walk reads the ray's direction from here; ours test boxes by RaySegment.
    if (!generic) return;
    // For a ray from (0, 0, 0) to (10, 0, 0) the direction is (1, 0, 0), the inverses are 1,
    // BT_LARGE_FLOAT and BT_LARGE_FLOAT, and m_lambda_max is 10. The large value stands in for a
    // division by zero on axes the ray does not move along.
    btVector3 direction = (t - f).normalized();
    for (int i = 0; i < 3; ++i)
      m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
    m_signs[0] = m_rayDirectionInverse[0] < 0;
    m_signs[1] = m_rayDirectionInverse[1] < 0;
    m_signs[2] = m_rayDirectionInverse[2] < 0;
    m_lambda_max = direction.dot(t - f);
  }

  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be nearer than a hit at the very start, so the remaining objects need no test.
    if (collector.m_closestHitFraction == 0) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!collector.needsCollision(object->getBroadphaseHandle())) return true;
    // The tag is not null here, because needsCollision has already turned down objects without
    // one.
    const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
    // A lone collider the collector would turn down is not worth a narrow test.
    if (tag->single && !Accepts(tag->single, collector.mask, collector.triggers)) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    btScalar fraction = 1;
    btVector3 normal;
    bool hit = false;
    // In the default branch Bullet calls the collector itself, so that branch returns without
    // reaching the report below. Compounds go that way, which is how their child index gets to the
    // collector.
    switch (generic ? INVALID_SHAPE_PROXYTYPE : shape->getShapeType()) {
      case BOX_SHAPE_PROXYTYPE:
        hit = RayHitsBox(pose, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), from, to, fraction,
                         normal);
        break;
      case SPHERE_SHAPE_PROXYTYPE:
        hit = RayHitsSphere(pose.getOrigin(), static_cast<const btSphereShape*>(shape)->getRadius(), from, to, fraction,
                            normal);
        break;
      default: btCollisionWorld::rayTestSingle(fromPose, toPose, object, shape, pose, collector); return true;
    }
    // With the closest hit at 0.3, a hit at 0.5 is dropped here. The null shape info makes the
    // collector look the collider up with index -1, and true says that the normal is already in
    // world space.
    if (hit && fraction < collector.m_closestHitFraction) {
      btCollisionWorld::LocalRayResult result(object, nullptr, normal, fraction);
      collector.addSingleResult(result, true);
    }
    return true;
  }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  LayerMask mask;
  bool triggers;
  std::vector<Record> records;

  SweepCollector(LayerMask m, bool t) : mask(m), triggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayAccept(proxy, mask); }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // A collider the sphere overlaps at the start is not hit.
    if (!(r.m_hitFraction > 0)) return m_closestHitFraction;
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    ColliderProxy* p = PhysicsScene::ColliderAt(r.m_hitCollisionObject, index);
    if (!Accepts(p, mask, triggers)) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace
                                 ? r.m_hitNormalLocal
                                 : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    Keep(records, {p, r.m_hitFraction, normal, r.m_hitPointLocal});
    // Shrinking the fraction lets Bullet skip what lies farther, so records is not a full list of
    // the colliders along the path. It is good for finding the nearest, which is what SphereCast
    // takes from it.
    m_closestHitFraction = std::min(m_closestHitFraction, r.m_hitFraction);
    return m_closestHitFraction;
  }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  const btCollisionObject* probe;
  LayerMask mask;
  bool triggers;
  std::vector<ColliderProxy*> found;

  OverlapCollector(const btCollisionObject* p, LayerMask m, bool t) : probe(p), mask(m), triggers(t) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return MayAccept(proxy, mask); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper* b, int, int indexB) override {
    // A positive distance means that the shapes are still apart.
    if (cp.getDistance() > 0) return 0;
    // The probe can be either of the two objects, so the other one's object and child index have
    // to be picked together.
    const bool probeFirst = a->getCollisionObject() == probe;
    ColliderProxy* p = PhysicsScene::ColliderAt(probeFirst ? b->getCollisionObject() : a->getCollisionObject(),
                                                probeFirst ? indexB : indexA);
    // One collider can give several contact points, and the search keeps it to a single entry.
    if (Accepts(p, mask, triggers) && std::find(found.begin(), found.end(), p) == found.end()) found.push_back(p);
    return 0;
  }
};

RaycastHit ToHit(const Record& r, const btVector3& point, float distance, const btVector3& direction) {
  RaycastHit hit;
  hit.point = FromBt(point);
  // A zero normal cannot be normalized, so the reversed direction takes its place. The direction
  // must therefore have unit length, as it does from each caller here.
  btVector3 normal = r.normal.length2() > 0 ? r.normal.normalized() : -direction;
  // With direction (0, 0, 1), a normal of (0, 0, 1) becomes (0, 0, -1).
  if (normal.dot(direction) > 0) normal = -normal;  // face the query
  hit.normal = FromBt(normal);
  hit.distance = distance;
  hit.hitCollider = r.proxy->collider;
  hit.hitRigidbody = r.proxy->body ? r.proxy->body->rigidbody : nullptr;
  return hit;
}

}  // namespace

bool PhysicsScene::HitsTriggers(QueryTriggerInteraction triggers) const {
  switch (triggers) {
    case QueryTriggerInteraction::Ignore: return false;
    case QueryTriggerInteraction::Collide: return true;
    // Leaves the switch, so that the scene's own setting decides.
    case QueryTriggerInteraction::UseGlobal: break;
  }
  return queriesHitTriggers_;
}

// Fills from, to and length only when it returns true. Callers turn a fraction into a distance by
// multiplying it with length, so to has to lie that far from from.
bool PhysicsScene::PrepareSweep(Vector3 origin, Vector3 direction, float maxDistance, btVector3& from, btVector3& to,
                                float& length) const {
  // An infinite maxDistance is allowed and gets cut below; NaN, zero and negative ones are
  // refused.
  if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(maxDistance) || !(maxDistance > 0)) return false;
  const float magnitude = direction.magnitude();
  // Checked apart from the components, since large finite ones can overflow to an infinite
  // magnitude. A direction close to zero is refused before the division by its magnitude.
  if (!(magnitude > 1e-6f) || !std::isfinite(magnitude)) return false;
  // An unbounded query only has to reach past everything in the world: past the corner of its
  // box farthest from the origin, the one farther on every axis. A query no longer than the
  // step past it (the road probes) is never cut, so it need not look at the box.
  length = maxDistance;
  if (maxDistance > 1.0f) {
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    const btVector3 o = ToBt(origin);
    btVector3 far;
    // With a box from -10 to 50 on each axis and the origin at 0, the far corner is (50, 50, 50)
    // and reach is about 86.6. An infinite query then becomes about 87.6 long, while one of 20
    // stays at 20.
    for (int i = 0; i < 3; ++i) far[i] = std::fabs(hi[i] - o[i]) > std::fabs(lo[i] - o[i]) ? hi[i] : lo[i];
    const float reach = (far - o).length();
    length = std::min(maxDistance, reach + 1.0f);
  }
  from = ToBt(origin);
  // The direction need not have unit length: (0, 0, 2) with length 10 is scaled by 5 and ends 10
  // units away.
  to = ToBt(origin + direction * (length / magnitude));
  return true;
}

std::vector<RaycastHit> PhysicsScene::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                                 QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  RaycastAll(origin, direction, maxDistance, mask, triggers, hits);
  return hits;
}

void PhysicsScene::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                              QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits) {
  // Cleared before any return, so that a refused query does not leave the caller with the hits of
  // an earlier one.
  hits.clear();
  SyncStructure();
  btVector3 from, to;
  float length = 0;
  if (mask.value == 0 || !PrepareSweep(origin, direction, maxDistance, from, to, length)) return;
  RayCollector collector(mask, HitsTriggers(triggers), false, rayScratch_);
  RayWalk walk(collector, from, to, genericRayTests_);
  // A mask with a single bit shares no bit with itself minus one: 8 & 7 is 0, and __builtin_ctz(8)
  // gives layer 3. A zero mask would pass the same test, and __builtin_ctz is undefined for it,
  // but it has already been turned away above.
  const uint32_t layers = static_cast<uint32_t>(mask.value);
  if (genericRayTests_) {
    broadphase_->rayTest(from, to, walk);
  } else if ((layers & (layers - 1)) == 0) {
    // One layer: its resting colliders come from the broadphase's list of them. Every collider's
    // nearest hit is kept and the hits are sorted, so the order they are met in does not count.
    broadphase_->WalkRayOnLayer(__builtin_ctz(layers), from, to, walk);
  } else {
    WalkRay(*broadphase_, from, to, walk);
  }
  if (collector.records.empty()) return;
  const btVector3 dir = (to - from).normalized();
  // Sorting comes before the conversion, so hits are appended nearest first. A fraction of 0.25 on
  // a length of 20 gives a distance of 5.
  std::sort(collector.records.begin(), collector.records.end(), Nearer);
  for (const Record& r : collector.records)
    hits.push_back(ToHit(r, from.lerp(to, r.fraction), r.fraction * length, dir));
}

bool PhysicsScene::Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, LayerMask mask,
                           QueryTriggerInteraction triggers) {
  SyncStructure();
  btVector3 from, to;
  float length = 0;
  if (mask.value == 0 || !PrepareSweep(origin, direction, maxDistance, from, to, length)) return false;
  RayCollector collector(mask, HitsTriggers(triggers), true, rayScratch_);
  RayWalk walk(collector, from, to, genericRayTests_);
  if (genericRayTests_) {
    broadphase_->rayTest(from, to, walk);
  } else {
    WalkRay(*broadphase_, from, to, walk);
  }
  if (!collector.hasBest) return false;
  const Record& nearest = collector.best;
  // The pointer may be null when only the yes or no matters, and its target is left untouched on a
  // miss.
  if (hit) *hit = ToHit(nearest, from.lerp(to, nearest.fraction), nearest.fraction * length, (to - from).normalized());
  return true;
}

bool PhysicsScene::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit* hit, float maxDistance,
                              LayerMask mask, QueryTriggerInteraction triggers) {
  SyncStructure();
  btVector3 from, to;
  float length = 0;
  if (mask.value == 0 || !std::isfinite(radius) || !(radius > 0) ||
      !PrepareSweep(origin, direction, maxDistance, from, to, length)) {
    return false;
  }
  btSphereShape sphere(radius);
  SweepCollector collector(mask, HitsTriggers(triggers));
  const btQuaternion none = btQuaternion::getIdentity();
  // Both transforms have the identity rotation, so the sphere moves without turning. The fraction
  // measures the travel of its centre, which makes the reported distance that travel and not the
  // distance from the origin to the hit point.
  dynamics_->convexSweepTest(&sphere, btTransform(none, from), btTransform(none, to), collector);
  if (collector.records.empty()) return false;
  // The collector may have kept several colliders, in the order they were met, so the nearest is
  // picked here.
  const Record& nearest = *std::min_element(collector.records.begin(), collector.records.end(), Nearer);
  if (hit) *hit = ToHit(nearest, nearest.point, nearest.fraction * length, (to - from).normalized());
  return true;
}

std::vector<Collider*> PhysicsScene::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                   QueryTriggerInteraction triggers) {
  SyncStructure();
  if (mask.value == 0 || !IsFinite(center) || !std::isfinite(radius) || !(radius > 0)) return {};
  btSphereShape sphere(radius);
  // The probe is a local object that is not added to the world. It keeps a pointer to the sphere,
  // which is declared first and so outlives it.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCollector collector(&probe, mask, HitsTriggers(triggers));
  dynamics_->contactTest(&probe, collector);
  // Contacts arrive in whatever order Bullet finds them; sorting by serial makes the result
  // independent of it.
  std::sort(collector.found.begin(), collector.found.end(),
            [](const ColliderProxy* a, const ColliderProxy* b) { return a->serial < b->serial; });
  std::vector<Collider*> out;
  out.reserve(collector.found.size());
  for (ColliderProxy* p : collector.found) out.push_back(p->collider);
  return out;
}

// Affects Raycast and RaycastAll of this world from their next call on; SphereCast and
// OverlapSphere do not read the flag.
void UseGenericRayTests(PhysicsWorld& world, bool generic) { world.scene().genericRayTests_ = generic; }

}  // namespace engine::detail
