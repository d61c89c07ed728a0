/*
 * Draws random numbers from the current World's single RandomSource, so callers share one sequence
 * and InitState reseeds it for them all.
 */
#include "engine/core/api/random.h"

#include "engine/core/world/world.h"

namespace engine {

namespace {
RandomSource& R() { return World::current()->random(); }
}  // namespace

void Random::InitState(uint32_t seed) { R().InitState(seed); }
// Argument types pick the overload: Range(0, 3) gives 0 to 2.
int Random::Range(int min, int max) { return R().Range(min, max); }
float Random::Range(float min, float max) { return R().Range(min, max); }
float Random::value() { return R().value(); }
Vector2 Random::insideUnitCircle() { return R().insideUnitCircle(); }
Vector3 Random::insideUnitSphere() { return R().insideUnitSphere(); }
Vector3 Random::onUnitSphere() { return R().onUnitSphere(); }

}  // namespace engine
