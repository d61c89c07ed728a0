#pragma once
#include "game/shared/map_progress.h"

namespace Tarnix {

// The level-select map's manager; `topPassedLevel` is the class-wide value of MapProgress.
class MapController : public MapProgress {};

}  // namespace Tarnix
