#pragma once

namespace engine {
class PhysicsWorld;
}

namespace engine::detail {

// Ray queries test boxes and spheres exactly; with `generic` every shape of `world` goes through
// Bullet's convex cast instead, the reference the exact tests are checked against.
void UseGenericRayTests(PhysicsWorld& world, bool generic);

}  // namespace engine::detail
