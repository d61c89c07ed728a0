#pragma once
#include "engine/core/scene/scene.h"

namespace content {

// The delivery scene: the run's managers (controller, UI, cameras, map, vehicles, pool, touch
// input, vehicle sounds, traffic), the main camera with its brain and the follow camera, the
// puzzle offer and the level screens (HUD, tutorial, pause, win, fail), and a fill light. The map scene loaded over it
// brings the road network and the level.
void BuildDeliveryScene(engine::Scene& scene);

}  // namespace content
