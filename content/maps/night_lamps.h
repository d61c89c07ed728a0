#pragma once
#include <vector>

#include "engine/render/light/light.h"
#include "game/delivery/road/map.h"
#include "game/delivery/road/set_light_on_night.h"

namespace content::maps {

// The object under a built map's root that holds its street lamps.
inline constexpr const char* kStreetLampsName = "StreetLamps";

// The street lamps of a built map, in the order of its file.
std::vector<engine::Ref<engine::Light>> StreetLamps(const game::Map& map);

// For a level detail template's builder: a SetLightOnNight on `detailRoot` that lights the
// street lamps of the map setting the level up (the delivery map manager's spawned map) on a
// night level and puts them out on a day level. The lamp switch has to live in the detail, as
// it reads the level when it starts, after the set-up. Without a spawned map it lists no lamps.
game::SetLightOnNight* AddStreetLampSwitch(engine::GameObject& detailRoot);

}  // namespace content::maps
