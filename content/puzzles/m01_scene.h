#pragma once
#include "engine/core/scene/scene.h"

// The road-repair puzzle's scene "m01": the road with its hole behind a fence, the sand pile with
// the empty shovel, the filled shovel waiting hidden, and the roller beside the road, over the
// puzzle scene of puzzle_scene.h. Tuning: 3 pours, 4 passes, 30 s.
namespace content::puzzles {

inline constexpr const char* kRoadRepairScene = "m01";

void BuildRoadRepairScene(engine::Scene& scene);

}  // namespace content::puzzles
