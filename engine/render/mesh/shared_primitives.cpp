/*
 * Looks up a primitive by kind and dimensions in the current World's map and builds it only on a
 * miss, so equal requests get the same Mesh object.
 */
#include "engine/render/mesh/shared_primitives.h"

#include "engine/core/world/world.h"
#include "engine/render/mesh/primitives.h"

namespace engine {

template <class Make>
MeshPtr SharedPrimitives::Get(const Key& key, Make&& make) {
  World* world = World::current();
  if (!world) return make();
  auto& meshes = world->System<SharedPrimitives>().meshes_;
  auto it = meshes.find(key);
  if (it == meshes.end()) it = meshes.emplace(key, make()).first;
  return it->second;
}

MeshPtr SharedPrimitives::Cube(Vector3 size) {
  return Get({Kind::Cube, size.x, size.y, size.z}, [&] { return Primitives::Cube(size); });
}

MeshPtr SharedPrimitives::Cylinder(float radius, float height, int segments) {
  // segments is keyed as passed, before Primitives::Cylinder raises it to at least 3, so 2 and 3
  // give separate but equal meshes.
  return Get({Kind::Cylinder, radius, height, static_cast<float>(segments)},
             [&] { return Primitives::Cylinder(radius, height, segments); });
}

}  // namespace engine
