#pragma once
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

// Exact ray tests for the shapes most queries meet, in place of Bullet's generic convex cast.
// Both follow its rules: the segment `from` → `to` hits a shape only entering it from outside (a
// ray starting inside or on the surface hits nothing), at the fraction along the segment where
// it enters, with the outward normal there in world space.
namespace engine::detail {

bool RayHitsBox(const btTransform& pose, const btVector3& halfExtents, const btVector3& from, const btVector3& to,
                btScalar& fraction, btVector3& normal);
bool RayHitsSphere(const btVector3& center, btScalar radius, const btVector3& from, const btVector3& to,
                   btScalar& fraction, btVector3& normal);

// The segment `from` → `to`, as the slab test on boxes wants it.
struct RaySegment {
  RaySegment(const btVector3& from, const btVector3& to);
  // Whether it meets the box; branch free.
  bool Meets(const btVector3& lo, const btVector3& hi) const {
    btScalar enter = 0, exit = 1;
    for (int i = 0; i < 3; ++i) {
      const btScalar a = (lo[i] - from[i]) * inverse[i];
      const btScalar b = (hi[i] - from[i]) * inverse[i];
      enter = std::max(enter, std::min(a, b));
      exit = std::min(exit, std::max(a, b));
    }
    return enter <= exit;
  }
  btScalar from[3];
  btScalar inverse[3];  // of the segment's delta; a huge number for an axis it does not move along
};

// The ray's walk down both trees of the broadphase: every leaf whose box the segment `from` →
// `to` meets goes to `callback.process`, in the order Bullet's own walk takes (the moving set,
// then the fixed one, each depth first, second child first), so that the same objects are met in
// the same order. The box test has no branch to mispredict.
void WalkRay(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to,
             btBroadphaseRayCallback& callback);

}  // namespace engine::detail
