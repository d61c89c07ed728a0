#pragma once
#include "engine/core/assets/template.h"

namespace content {

// The preference key of the highest level reached.
inline constexpr const char* kHighestLevelPrefKey = "HighestLevel";

// The four persistent manager templates the start-up hook creates: "SoundManager",
// "AdsManager", "LevelManager" and "DataLog".
void RegisterManagerTemplates(engine::TemplateStore& templates);

}  // namespace content
