#pragma once
#include "engine/core/scene/scene.h"

// The road-crossing puzzle's scene "m05": a two-lane road across the screen with three cars on
// one-way movers (they wrap and change skins), the walker (one of three skins) on the pavement
// below heading for the pavement above in 10 s, the houses and the hedges by delivery level, and
// a traffic light on its own timer. Pressing a car holds it back. At night (level 20, say) the
// houses and hedges are tinted and the car lights come on.
namespace content::puzzles {

inline constexpr const char* kRoadCrossingScene = "m05";

void BuildRoadCrossingScene(engine::Scene& scene);

}  // namespace content::puzzles
