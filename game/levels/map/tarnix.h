#pragma once
#include "game/base/game_namespace.h"

// The level-map package keeps a namespace of its own, written in the engine's vocabulary like the
// rest of the game.
namespace Tarnix {
using namespace engine;
}  // namespace Tarnix
