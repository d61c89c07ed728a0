#pragma once
#include <array>

#include "content/level_map/map_layout.h"
#include "engine/core/assets/sprite.h"

namespace content::level_map {

// The pictures of the level-select map, drawn once per process and shared (sprites are immutable).
struct MapSprites {
  engine::SpritePtr unlockButton, lockButton, currentButton;
  engine::SpritePtr starUnlock, starLock;
  engine::SpritePtr avatarPin, avatarFace;
  engine::SpritePtr plain;  // white, for tinted panels
  std::array<engine::SpritePtr, kSections> grounds;  // bottom section first
};

const MapSprites& LevelMapSprites();

}  // namespace content::level_map
