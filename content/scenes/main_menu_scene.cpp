#include "content/scenes/main_menu_scene.h"

#include "content/level_map/level_map_builder.h"

namespace content {

void BuildMainMenuScene(engine::Scene&) { level_map::BuildLevelMap(); }

}  // namespace content
