#pragma once
#include <string>

#include "engine/core/math/vector3.h"
#include "engine/render/mesh/mesh.h"

namespace engine {

class GameObject;
class Transform;

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

// Ready-made meshes, centred on the local origin, with outward normals and uv in 0..1. The
// defaults match the usual editor primitives: a unit cube, a sphere of diameter 1, a cylinder and
// a capsule 2 high and 1 across (along y), a 10 x 10 plane in x-z facing up, and a unit quad in
// x-y facing -z (towards a camera that looks along +z).
struct Primitives {
  static MeshPtr Cube(Vector3 size = Vector3::one());
  static MeshPtr Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
  static MeshPtr Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
  static MeshPtr Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int capRings = 8);
  static MeshPtr Plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 10);
  static MeshPtr Quad(float width = 1.0f, float height = 1.0f);
  static MeshPtr Create(PrimitiveType type);

  // A new object with a MeshFilter holding the primitive and a MeshRenderer (no material, no
  // collider: the physics layers add those).
  static GameObject* CreateObject(PrimitiveType type, std::string name = "", Transform* parent = nullptr);
};

}  // namespace engine
