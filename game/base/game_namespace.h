#pragma once
#include "engine/core/engine.h"

// The game is written in the engine's vocabulary: every engine name is visible in namespace game.
namespace game {
using namespace engine;
}  // namespace game
