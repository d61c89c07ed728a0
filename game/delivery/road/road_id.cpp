/*
 * Joins coordinates into one text key: {1.5, -0, 23} gives "1.5_0_23".
 */
#include "game/delivery/road/road_id.h"

#include <charconv>

namespace game {

std::string RoadCoordinateId(std::initializer_list<float> coordinates) {
  std::string id;
  for (float c : coordinates) {
    if (!id.empty()) id += kRoadIdSeparator;
    char buffer[32];
    // The shortest text of a float fits easily in 32 characters.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, c + 0.0f);  // + 0 turns -0 into 0
    id.append(buffer, result.ptr);
  }
  return id;
}

}  // namespace game
