#pragma once
#include <vector>

#include "game/base/game_namespace.h"
#include "game/delivery/traffic/road_pass/road_pass_trap.h"

namespace game {

// A trigger near a crossing that lists its pedestrians; it notices the player's vehicle and
// changes nothing.
class RoadPassActiveDetector : public Behaviour {
 public:
  std::vector<Ref<RoadPassTrap>> roadPassTraps;
};

}  // namespace game
