#pragma once
#include "engine/core/scene/scene.h"

namespace content {

// The first scene of the build list. Until the loading screen exists it goes straight on to the
// main menu.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace content
