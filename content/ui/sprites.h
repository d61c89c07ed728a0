#pragma once
#include "engine/core/assets/sprite.h"

// Plain shapes for UI images, drawn in code: an image needs a sprite to be drawn at all.
namespace content::ui {

// A white square; tinted by the image's colour it fills the rectangle.
engine::SpritePtr SolidSprite();
// A white disc with a soft edge, for round buttons and icons.
engine::SpritePtr DiscSprite();

}  // namespace content::ui
