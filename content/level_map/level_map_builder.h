#pragma once
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/levels/map/map_controller.h"

namespace content::level_map {

// What a scene's builder may want to reach of the map it built.
struct LevelMapObjects {
  engine::GameObject* canvas = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  Tarnix::MapController* controller = nullptr;
};

// Builds the level-select map into the scene being built, for the 540x960 portrait screen: a
// canvas (sorting order 0) with a vertical scroll view over the four sections of map0's 40 levels
// (each with its ground and the curve its ten buttons are snapped along), the avatar, the scroll
// snap, the map's sound manager (clicks and windows; the music is the audio manager's) and a scene
// loader kept across loads. Menu screens go on canvases of their own above it.
LevelMapObjects BuildLevelMap();

}  // namespace content::level_map
