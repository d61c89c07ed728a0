#pragma once
#include "engine/core/assets/sprite.h"

// Plain shapes for UI images, drawn in code: an image needs a sprite to be drawn at all.
namespace content::ui {

// A plain rectangle is screen_sprites.h's WhiteSprite.
// A white disc with a soft edge, for round buttons and icons.
engine::SpritePtr DiscSprite();

}  // namespace content::ui
