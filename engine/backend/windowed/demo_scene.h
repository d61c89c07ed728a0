#pragma once
#include "engine/core/math/color.h"

namespace engine {

class Scene;
class World;

// The scene shown when no game content is registered: a ground plane, a box ("Box"), a ball
// with a checkered texture, a sprite, a small ball circling with a trail, a directional light
// with soft shadows, the main camera, a line and a particle stream, and a canvas scaled from a
// 1080 x 1920 reference with a title label ("Title") and a filled image ("Badge").
inline constexpr const char* kDemoSceneName = "Demo";
inline constexpr Color kDemoBoxColor{0.90f, 0.32f, 0.10f, 1.0f};
inline constexpr Color kDemoGroundColor{0.42f, 0.62f, 0.36f, 1.0f};

void BuildDemoScene(Scene& scene);
// Adds the demo to the World's build list and loads it (it shows from the next frame).
void LoadDemoScene(World& world);

}  // namespace engine
