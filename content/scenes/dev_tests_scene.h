#pragma once
#include "engine/core/assets/template.h"
#include "engine/core/scene/scene.h"

namespace content {

// The developers' test scene, "DevTests": in the build list, reached by no menu
// (kerbsprint --scene DevTests). It holds one of each developer tool over a few blocks: click a
// block's face to build on it, press 1 to swap the skin, 2 to switch the smoke.
inline constexpr const char* kDevTestsSceneName = "DevTests";
inline constexpr const char* kDevTestBlockTemplate = "DevTestBlock";
inline constexpr int kDevBlockLayer = 20;

void RegisterDevTestTemplates(engine::TemplateStore& templates);
void BuildDevTestsScene(engine::Scene& scene);

}  // namespace content
