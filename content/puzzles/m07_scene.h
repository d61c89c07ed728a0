#pragma once
#include "engine/core/scene/scene.h"

// The cat-paw puzzle's scene "m07": a kitchen (one of two walls), a table (one of two) with the
// food on it (one of three), and behind it a cat (one of three) that sits and prowls and sends
// its three paws for the food. Tapping a paw knocks it back; guarding the food for 20 s wins.
// The food sits at "/Canvas/background/table/food", where the paws look for it.
namespace content::puzzles {

inline constexpr const char* kCatPawScene = "m07";

void BuildCatPawScene(engine::Scene& scene);

}  // namespace content::puzzles
