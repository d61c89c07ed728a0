#pragma once
#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/core/math/vector3.h"
#include "engine/physics/detail/shape_desc.h"

namespace engine::detail {

// A Bullet shape built for one collider, with the geometry it refers to.
struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> triangles;  // backs a triangle mesh shape
  btTransform offset;                         // pose of the shape in the collider's object frame
  bool centred = false;                       // the offset is the identity
  bool concave = false;                       // a triangle mesh: never part of a compound
};

// The shape scaled by the object's lossy scale; none when it is degenerate (no size, no usable
// geometry, a non-finite value).
std::shared_ptr<BuiltShape> BuildShape(const ShapeDesc& desc, Vector3 lossyScale);

}  // namespace engine::detail
