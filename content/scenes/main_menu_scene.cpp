#include "content/scenes/main_menu_scene.h"

#include "content/frontend/main_menu_views.h"
#include "content/frontend/menu_camera.h"
#include "content/level_map/level_map_builder.h"

namespace content {

// The level-select map with the menu's screens over it.
// Both canvases draw with the menu camera, under the skin shop's preview camera.
void BuildMainMenuScene(engine::Scene&) {
  const level_map::LevelMapObjects map = level_map::BuildLevelMap();
  frontend::BuildMainMenuViews();
  frontend::DrawWithMenuCamera(map.canvas);
}

}  // namespace content
