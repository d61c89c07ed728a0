#pragma once
#include <string>

#include "game/base/game_namespace.h"

namespace game {

// Identifies a vehicle template and carries its top speed for the speed readout.
class Vehicles : public Behaviour {
 public:
  std::string vehicleID;
  float maxKmH = 40;
};

}  // namespace game
