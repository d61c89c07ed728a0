#pragma once
#include <vector>

#include "engine/core/assets/sprite.h"
#include "engine/core/object/graphic_properties.h"
#include "game/base/game_namespace.h"

namespace game {

// A skinned picture's frames are sprites named by their index ("0", "1", ...): clips switch
// between the frames of one skin, and the picture shows the same frame of the chosen skin.

// The frame number a sprite's name gives ("3" is 3); -1 for none or a name that is no number.
int SpriteNumber(const Sprite* sprite);

// Sprite n of the skin; none when it has no such sprite.
SpritePtr SkinFrame(const std::vector<SpritePtr>& skin, int n);

// Reads the frame number of the picture's sprite into `spriteNo` and shows that frame of the
// skin. Skin pictures do it after the animator has written the frame, so the chosen skin is
// what is drawn. A sprite with no number, or a frame the skin lacks, leaves the picture as it is.
void FollowSkinFrame(SpriteProperty* picture, const std::vector<SpritePtr>& skin, int& spriteNo);

}  // namespace game
