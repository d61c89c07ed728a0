#pragma once
#include <vector>

#include "engine/core/assets/sprite.h"
#include "engine/core/math/color.h"

// Painted pictures of the road-crossing puzzle.
namespace content::puzzles::pictures {

// A car seen from the side, facing right, in two frames ("0", "1": the wheels turned).
std::vector<engine::SpritePtr> CarFrames(const char* name, engine::Color body);
// The headlight beams of a small car (0) or a big one (1).
engine::SpritePtr CarLights(int variant);
// A row of houses (variant 0 or 1) and a strip of hedges and flowers (0 or 1).
engine::SpritePtr Houses(int variant);
engine::SpritePtr Nature(int variant);
// The traffic light, red or green.
engine::SpritePtr TrafficLight(bool green);

}  // namespace content::puzzles::pictures
