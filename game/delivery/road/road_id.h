#pragma once
#include <initializer_list>
#include <string>

namespace game {

// The text id of a road piece or lane entry made from world coordinates: each coordinate in the
// shortest text that reads back to the same float (locale-independent, -0 written as 0), joined
// by kRoadIdSeparator, so that (1, 23) and (12, 3) can never give the same id.
inline constexpr char kRoadIdSeparator = '_';
std::string RoadCoordinateId(std::initializer_list<float> coordinates);

}  // namespace game
