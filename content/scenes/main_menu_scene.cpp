#include "content/scenes/main_menu_scene.h"

#include "content/frontend/main_menu_views.h"
#include "content/level_map/level_map_builder.h"

namespace content {

// The level-select map with the menu's screens over it.
void BuildMainMenuScene(engine::Scene&) {
  level_map::BuildLevelMap();
  frontend::BuildMainMenuViews();
}

}  // namespace content
