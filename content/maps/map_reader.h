#pragma once
#include <string>
#include <string_view>

#include "content/maps/map_desc.h"
#include "content/maps/map_problem.h"

namespace content::maps {

// Reads the JSON text of a map file. Every field that is missing, of the wrong type, out of
// range or unknown adds a problem naming its path ("tiles[3].open"); the rest of the file is
// still read so that one pass reports as much as it can. `file` names the file in problems.
//
// The format (lengths in world units, cells as [column, row]):
//   { "name": "map0", "tileSize": 10, "roadWidth": 4,
//     "tiles":   [ {"at": [2, 0], "kind": "roadEnd", "open": "N"},
//                  {"at": [2, 5], "kind": "threeWay", "open": "WES"},
//                  {"at": [2, 1], "kind": "crossroads",
//                   "lanes": [{"from": "S", "straight": "N", "turns": ["E"]}, ...]} ],
//     "scenery": [ {"name": "Bakery", "cell": [1, 4], "size": [7, 6, 7], "offset": [0, 0]} ],
//     "lights":  { "day": [1, 0.96, 0.88], "night": [0.25, 0.3, 0.55], "sun": [50, -30, 0],
//                  "lamps": [{"cell": [2, 3], "offset": [3, 3]}] },
//     "starts":  [ {"name": "south_gate", "cell": [2, 0], "heading": "N", "wayID": "..."} ] }
// Kinds: straight, corner, threeWay, crossroads ("open" may be left out: all four), roadEnd.
// "open" lists the sides where the road leaves the tile. A three-way's Way3Trap is on by
// default ("way3Trap": false leaves it out).
MapDesc ReadMap(std::string_view text, const std::string& file, Problems& problems);

}  // namespace content::maps
