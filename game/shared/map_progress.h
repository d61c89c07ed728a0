#pragma once

namespace Tarnix {

// The level-select map's class-wide top passed level (the current level), 0 until the map has set
// it. It stands apart from MapController, which derives from it, because the level flow raises it
// and the ad manager reads it from below the map.
struct MapProgress {
  static inline int topPassedLevel = 0;
};

}  // namespace Tarnix
