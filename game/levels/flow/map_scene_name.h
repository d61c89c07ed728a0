#pragma once
#include <string>

namespace game {

// The name of map scene number `map` in the build list: "map0", "map1", ...
inline std::string MapSceneName(int map) { return "map" + std::to_string(map); }

}  // namespace game
