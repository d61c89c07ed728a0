#pragma once
#include <memory>

#include "engine/core/math/vector3.h"

namespace engine {
struct CollisionMesh;
}

namespace engine::detail {

// What a collider component asks the physics world to build, in its object's local space,
// before the transform's scale is applied.
struct ShapeDesc {
  enum class Kind { Box, Sphere, Capsule, ConvexMesh, TriangleMesh };
  Kind kind = Kind::Box;
  Vector3 center;
  Vector3 size;        // box
  float radius = 0;    // sphere, capsule
  float height = 0;    // capsule, end to end
  int direction = 1;   // capsule axis: 0 x, 1 y, 2 z
  std::shared_ptr<const CollisionMesh> mesh;

  // Same kind and values, bit for bit, and the same mesh.
  bool operator==(const ShapeDesc& o) const;
};

}  // namespace engine::detail
