#pragma once
#include <map>
#include <tuple>

#include "engine/core/math/vector3.h"
#include "engine/core/world/world_system.h"
#include "engine/render/mesh/mesh.h"

namespace engine {

class World;

// Primitive meshes made once per World and handed out shared, for builders that make the same
// shapes again and again (every spawned vehicle, say): the second vehicle allocates no meshes.
// Sharing is safe because a MeshFilter copies a shared mesh before changing it (MeshFilter::mesh()).
class SharedPrimitives : public WorldSystem {
 public:
  explicit SharedPrimitives(World& /*world*/) {}

  // The current World's meshes; a fresh mesh each call when there is no World.
  static MeshPtr Cube(Vector3 size);
  static MeshPtr Cylinder(float radius, float height, int segments);

 private:
  enum class Kind { Cube, Cylinder };
  // Exact values: the same numbers give the same mesh, any other numbers a new one.
  using Key = std::tuple<Kind, float, float, float>;
  template <class Make>
  static MeshPtr Get(const Key& key, Make&& make);

  std::map<Key, MeshPtr> meshes_;
};

}  // namespace engine
