#pragma once
#include "engine/core/scene/scene.h"

namespace content {

// The town ("MyTown"): an orthographic camera under a holder that pans over the town, the sun,
// ground, roads and trees, six plots whose blocks show while their buildings are unlocked, the
// overlay (button pool, HUD, tutorial, dialog) and then the building manager, which finds the
// pool made before it.
void BuildTownScene(engine::Scene& scene);

}  // namespace content
