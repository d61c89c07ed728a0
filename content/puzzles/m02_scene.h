#pragma once
#include "engine/core/scene/scene.h"

// The drag-to-slot puzzle's scene "m02": a car on a jack with a wheel missing, and a tray of
// pieces. The wheel fits the empty hub (the intermediate slot), which puts the wheel on and opens
// the fuel cap (the final slot); the fuel can there drives the car away. The wrench fits nothing.
// The car wears one of three skins ("SETTING"). Tuning: 20 s.
namespace content::puzzles {

inline constexpr const char* kDragToSlotScene = "m02";

void BuildDragToSlotScene(engine::Scene& scene);

}  // namespace content::puzzles
