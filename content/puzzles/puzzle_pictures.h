#pragma once
#include "engine/core/assets/sprite.h"
#include "engine/core/math/color.h"

// The pictures of the puzzle scenes and the puzzle offer, painted once per World (see
// ShapePainter) and kept in its resources by name.
namespace content::puzzles::pictures {

// A cream panel with a darker rim and rounded corners.
engine::SpritePtr Panel();
// A rounded button face of that colour, lighter at the top.
engine::SpritePtr Button(const char* name, engine::Color color);
// A plain white square, for tinted fills (dimming, night look).
engine::SpritePtr Plain();
// A soft round glow, white in the middle.
engine::SpritePtr Glow();

// Backgrounds: a street of houses (variant 0), a park (1) or open ground (2), for scenes that
// stand their own houses on it. By night the sky is dark with the moon and stars instead of the
// sun and clouds; the night look tints over it.
inline constexpr int kOpenGround = 2;
engine::SpritePtr Street(int variant, bool night = false);

// Road repair.
engine::SpritePtr Road();
engine::SpritePtr Hole();
engine::SpritePtr SandPile();
engine::SpritePtr Shovel(bool filled);
engine::SpritePtr Fence();
engine::SpritePtr Roller();
engine::SpritePtr RollerDrum();

// Drag to slot.
engine::SpritePtr Car(const char* name, engine::Color body);
engine::SpritePtr Wheel();
engine::SpritePtr WheelSlot();
engine::SpritePtr FuelCan();
engine::SpritePtr Wrench();

}  // namespace content::puzzles::pictures
