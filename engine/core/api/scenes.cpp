/*
 * Finds the scene manager of whichever World is current when called.
 */
#include "engine/core/api/scenes.h"

#include "engine/core/world/world.h"

namespace engine {

SceneManager& Scenes::manager() { return World::current()->scenes(); }

}  // namespace engine
