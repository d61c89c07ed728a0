#pragma once
#include "engine/core/assets/sprite.h"

// Pictures of the level screens, drawn in code: white shapes that an image's colour tints, and
// the coloured stars and coin.
namespace content::ui {

struct ScreenSprites {
  engine::SpritePtr white;      // a plain rectangle (no pixels: drawn white)
  engine::SpritePtr circle;     // a disc
  engine::SpritePtr starLit;    // gold with a darker rim
  engine::SpritePtr starUnlit;  // grey
  engine::SpritePtr coin;
  engine::SpritePtr arrow;      // pointing right, as the HUD's arrow turns from
};

// Made once per scene build; images share them.
ScreenSprites MakeScreenSprites();

// The plain rectangle alone, for panels; the coin alone, for the flying coins' template.
engine::SpritePtr WhiteSprite();
engine::SpritePtr CoinSprite();

}  // namespace content::ui
