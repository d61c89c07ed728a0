#pragma once

namespace Tarnix {

// The level-select map's manager. Its top passed level is class-wide: 0 until the map has set it.
class MapController {
 public:
  static inline int topPassedLevel = 0;
};

}  // namespace Tarnix
