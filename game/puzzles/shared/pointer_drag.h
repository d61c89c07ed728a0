#pragma once
#include "game/base/game_namespace.h"

namespace game {

// How far the pointer is from an object, in x and y: the pointer's screen position at depth 0
// turned into a world point through the main camera, minus the object's position. What the
// puzzles' dragged pieces move by each frame to follow the pointer. Zero without a main camera.
Vector2 PointerOffset(const Transform& object);

}  // namespace game
