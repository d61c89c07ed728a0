/*
 * Turns a collider's shape description and its object's scale into a Bullet shape, or null when no
 * usable shape can be made. BuildShape checks scale and centre, works out the offset, then hands
 * over to one builder per kind; a builder reports failure by a null shape, or false for triangle
 * meshes, and the half-filled result is dropped. Boxes, spheres and capsules get the scale without
 * its signs, while mesh vertices and the offset keep them, so that a negative scale mirrors them.
 */
#include "engine/physics/detail/shape_factory.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/mesh_collider.h"

namespace engine::detail {

namespace {

constexpr float kTiny = 1e-6f;
// A box flat along an axis still needs some thickness for contacts.
constexpr float kMinHalfThickness = 5e-4f;
constexpr float kHullMargin = 0.01f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxComponent(Vector3 v) { return std::max({v.x, v.y, v.z}); }

std::unique_ptr<btCollisionShape> Box(const ShapeDesc& d, Vector3 scale) {
  if (!IsFinite(d.size)) return nullptr;
  Vector3 half = Vector3::Scale(Abs(d.size), scale) * 0.5f;
  // Checked before the thickening below, which would otherwise turn a box of no size into a small
  // solid one. A size of (2, 0, 2) at scale 1 passes with half extents (1, 0, 1) and becomes (1,
  // 0.0005, 1).
  if (!(MaxComponent(half) > kTiny)) return nullptr;
  half = Vector3::Max(half, {kMinHalfThickness, kMinHalfThickness, kMinHalfThickness});
  return std::make_unique<btBoxShape>(ToBt(half));
}

std::unique_ptr<btCollisionShape> Sphere(const ShapeDesc& d, Vector3 scale) {
  // The shape stays round under uneven scale, so the largest axis decides: radius 0.5 at scale (1,
  // 3, 2) gives 1.5.
  float r = d.radius * MaxComponent(scale);
  if (!IsFinite(r) || !(r > kTiny)) return nullptr;
  return std::make_unique<btSphereShape>(r);
}

std::unique_ptr<btCollisionShape> Capsule(const ShapeDesc& d, Vector3 scale) {
  const int axis = std::clamp(d.direction, 0, 2);
  float across = 0;
  for (int i = 0; i < 3; ++i) {
    if (i != axis) across = std::max(across, scale[i]);
  }
  const float r = d.radius * across;
  const float h = std::fabs(d.height) * scale[axis];
  if (!IsFinite(r) || !IsFinite(h) || !(r > kTiny)) return nullptr;
  // The height runs end to end, while Bullet's capsules take the length between the cap centres:
  // radius 0.5 and height 2 leave 1. With height 1 nothing is left and a sphere takes over.
  const float cylinder = h - 2 * r;
  if (cylinder <= kTiny) return std::make_unique<btSphereShape>(r);
  switch (axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    default: return std::make_unique<btCapsuleShape>(r, cylinder);
  }
}

std::unique_ptr<btCollisionShape> Hull(const CollisionMesh& mesh, Vector3 scale) {
  btAlignedObjectArray<btVector3> points;
  Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  for (Vector3 v : mesh.vertices) {
    Vector3 p = Vector3::Scale(v, scale);
    if (!IsFinite(p)) continue;
    points.push_back(ToBt(p));
    lo = Vector3::Min(lo, p);
    hi = Vector3::Max(hi, p);
  }
  if (points.size() < 3 || !(MaxComponent(hi - lo) > kTiny)) return nullptr;
  auto hull = std::make_unique<btConvexHullShape>(&points[0].getX(), points.size(), sizeof(btVector3));
  // Keep only the corners, so contacts stay cheap.
  hull->optimizeConvexHull();
  hull->recalcLocalAabb();
  hull->setMargin(kHullMargin);
  return hull;
}

bool TriangleMesh(const CollisionMesh& mesh, Vector3 scale, BuiltShape& out) {
  auto triangles = std::make_unique<btTriangleMesh>();
  const int count = static_cast<int>(mesh.vertices.size());
  // Adding on the left keeps an empty list from wrapping the unsigned size; seven indices give two
  // triangles and the last index is ignored.
  for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
    int ia = mesh.triangles[i], ib = mesh.triangles[i + 1], ic = mesh.triangles[i + 2];
    if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) continue;
    Vector3 a = Vector3::Scale(mesh.vertices[static_cast<size_t>(ia)], scale);
    Vector3 b = Vector3::Scale(mesh.vertices[static_cast<size_t>(ib)], scale);
    Vector3 c = Vector3::Scale(mesh.vertices[static_cast<size_t>(ic)], scale);
    if (!IsFinite(a) || !IsFinite(b) || !IsFinite(c)) continue;
    if (Vector3::Cross(b - a, c - a).sqrMagnitude() <= kTiny * kTiny) continue;
    triangles->addTriangle(ToBt(a), ToBt(b), ToBt(c), false);
  }
  if (triangles->getNumTriangles() == 0) return false;
  // The shape only refers to the triangle data, so the result must own both; moving the pointer
  // leaves the data at the same address.
  out.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true, true);
  out.triangles = std::move(triangles);
  out.concave = true;
  return true;
}

}  // namespace

// Comparing bits makes 0 and -0 differ and lets a NaN equal an identical one. Meshes are compared
// by pointer: equal geometry in two allocations counts as different.
bool ShapeDesc::operator==(const ShapeDesc& o) const {
  auto same = [](float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  auto sameV = [](Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  return kind == o.kind && sameV(center, o.center) && sameV(size, o.size) && same(radius, o.radius) &&
         same(height, o.height) && direction == o.direction && mesh == o.mesh;
}

std::shared_ptr<BuiltShape> BuildShape(const ShapeDesc& desc, Vector3 lossyScale) {
  if (!IsFinite(lossyScale) || !IsFinite(desc.center)) return nullptr;
  const Vector3 scale = Abs(lossyScale);
  auto out = std::make_shared<BuiltShape>();
  out->offset.setIdentity();
  out->offset.setOrigin(ToBt(Vector3::Scale(desc.center, lossyScale)));
  out->centred = out->offset.getOrigin().isZero();
  switch (desc.kind) {
    case ShapeDesc::Kind::Box: out->shape = Box(desc, scale); break;
    case ShapeDesc::Kind::Sphere: out->shape = Sphere(desc, scale); break;
    case ShapeDesc::Kind::Capsule: out->shape = Capsule(desc, scale); break;
    case ShapeDesc::Kind::ConvexMesh:
      if (desc.mesh) out->shape = Hull(*desc.mesh, lossyScale);
      break;
    case ShapeDesc::Kind::TriangleMesh:
      if (desc.mesh && !TriangleMesh(*desc.mesh, lossyScale, *out)) return nullptr;
      break;
  }
  if (!out->shape) return nullptr;
  return out;
}

}  // namespace engine::detail
