/*
 * Tests a segment against oriented boxes and spheres, and walks a broadphase's two trees for the
 * leaves whose boxes it meets. WalkRay prepares one RaySegment, whose per-axis inverses serve each
 * node test, and Walk drops a whole subtree once its node's box is missed. The shape tests are
 * independent of that walk and write `fraction` and `normal` only when they return true.
 */
#include "engine/physics/detail/ray_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

bool RayHitsBox(const btTransform& pose, const btVector3& halfExtents, const btVector3& from, const btVector3& to,
                btScalar& fraction, btVector3& normal) {
  // In the box's frame the test is the slab test on three axis-aligned pairs of planes.
  const btVector3 start = pose.invXform(from);
  const btVector3 delta = pose.invXform(to) - start;
  btScalar enter = 0, exit = 1;
  int axis = -1;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    const btScalar h = halfExtents[i], s = start[i], d = delta[i];
    if (std::fabs(s) > h) inside = false;
    if (d == 0) {
      if (std::fabs(s) > h) return false;  // parallel to this slab and outside it
      continue;
    }
    // Fractions at which the segment crosses this slab's two planes. With h = 1, s = -3 and d = 4
    // they are 0.5 and 1: it enters halfway along and ends on the far plane.
    btScalar near = (-h - s) / d, far = (h - s) / d;
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      axis = i;
    }
    if (far < exit) exit = far;
    if (enter > exit) return false;
  }
  if (inside || axis < 0) return false;
  btVector3 local(0, 0, 0);
  local[axis] = delta[axis] > 0 ? -1 : 1;
  fraction = enter;
  normal = pose.getBasis() * local;
  return true;
}

bool RayHitsSphere(const btVector3& center, btScalar radius, const btVector3& from, const btVector3& to,
                   btScalar& fraction, btVector3& normal) {
  const btVector3 m = from - center;
  const btVector3 d = to - from;
  const btScalar outside = m.length2() - radius * radius;
  if (outside <= 0) return false;  // starts inside or on it
  const btScalar b = m.dot(d);
  // Also turns away a segment of no length, for which b is 0, so the divisor below stays above
  // zero.
  if (b >= 0) return false;  // heading away
  const btScalar a = d.length2();
  const btScalar disc = b * b - a * outside;
  if (disc < 0) return false;
  // Starting 5 from the centre of a unit sphere with d 10 long, straight at it: outside = 24, b =
  // -50, disc = 100, so t = 24 / 60 = 0.4, which is 4 units along, on the surface.
  const btScalar t = outside / (-b + std::sqrt(disc));  // the nearer root, without cancellation
  if (t > 1) return false;
  fraction = t;
  normal = (m + d * t).normalized();
  return true;
}

namespace {

void Walk(const btDbvtNode* root, const RaySegment& s, btBroadphaseRayCallback& callback) {
  constexpr int kDepth = 64;
  const btDbvtNode* stack[kDepth];
  int depth = 0;
  if (root) stack[depth++] = root;
  while (depth > 0) {
    const btDbvtNode* node = stack[--depth];
    if (!s.Meets(node->volume.Mins(), node->volume.Maxs())) continue;
    if (node->isleaf()) {
      callback.process(static_cast<const btBroadphaseProxy*>(node->data));
    } else if (depth + 2 > kDepth) {  // a tree this deep goes on down on a stack of its own
      Walk(node->childs[0], s, callback);
      Walk(node->childs[1], s, callback);
    } else {
      stack[depth++] = node->childs[0];
      stack[depth++] = node->childs[1];
    }
  }
}

}  // namespace

RaySegment::RaySegment(const btVector3& f, const btVector3& to) {
  const btVector3 delta = to - f;
  for (int i = 0; i < 3; ++i) {
    from[i] = f[i];
    // The large value is finite, so a start exactly on a box plane gives 0 in Meets, where an
    // infinity would give NaN.
    inverse[i] = delta[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / delta[i];
  }
}

void WalkRay(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to,
             btBroadphaseRayCallback& callback) {
  const RaySegment s(from, to);
  Walk(broadphase.m_sets[0].m_root, s, callback);
  Walk(broadphase.m_sets[1].m_root, s, callback);
}


}  // namespace engine::detail
