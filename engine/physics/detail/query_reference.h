#pragma once

namespace engine {
class PhysicsWorld;
}

namespace engine::detail {

// Ray queries walk the broadphase trees on our own and test boxes and spheres exactly; with
// `generic`, the ray queries of `world` take Bullet's own walk and every shape goes through its
// convex cast instead: the reference the fast path is checked against.
void UseGenericRayTests(PhysicsWorld& world, bool generic);

}  // namespace engine::detail
