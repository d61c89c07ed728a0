#pragma once
#include <optional>
#include <vector>

#include "game/levels/map/biome.h"

namespace Tarnix {

// The map maker's layout direction.
enum class MapType { Vertical, Horizontal };

// The map's content as authored: its sections in order and how they are laid out. A vertical map
// lists its sections from the top, so its levels count from the bottom section up. The list may
// be left unset (none), and its entries may be missing.
class MapMaker : public Behaviour {
 public:
  MapType mapType = MapType::Vertical;
  std::optional<std::vector<Ref<Biome>>> biomes;
};

}  // namespace Tarnix
