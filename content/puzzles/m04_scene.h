#pragma once
#include "engine/core/scene/scene.h"

// The robber puzzle's scene "m04": a robber runs along the street to the corner, the thrower
// (one of three skins, "SETTING") follows him; below, the timing bar with its marker and zone
// comes in at the start, with the throw button under it. Three hits in 20 s win. The thrower's
// picture stands kThrowerReach left of her mover's point, so that her path ends where the robber
// stops at the corner and she stands beside him there.
namespace content::puzzles {

inline constexpr const char* kRobberScene = "m04";

void BuildRobberScene(engine::Scene& scene);

}  // namespace content::puzzles
