#pragma once
#include "engine/core/assets/template.h"

namespace content {

// The preference key of the highest level reached; the company log records read it as "Top level".
inline constexpr const char* kHighestLevelPrefKey = "Top level";

// The four persistent manager templates the start-up hook creates: "SoundManager",
// "AdsManager", "LevelManager" and "DataLog".
void RegisterManagerTemplates(engine::TemplateStore& templates);

}  // namespace content
