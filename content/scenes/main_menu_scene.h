#pragma once
#include "engine/core/scene/scene.h"

namespace content {

// The main menu (build index 1): the level-select map; the menu's screens go over it.
void BuildMainMenuScene(engine::Scene& scene);

}  // namespace content
