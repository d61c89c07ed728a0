#pragma once
#include <string>
#include <string_view>

#include "content/maps/map_desc.h"

namespace content::maps {

// The map built into the program under `name` ("map0"), read and checked as far as it can be
// without building it: its fields, its layout and the lanes its tiles give. Throws MapError
// naming every problem with the file (an unknown name is one), so that a broken map stops the
// game before anything of it runs.
MapDesc LoadEmbeddedMap(std::string_view name);

// A map file's text, read and checked as LoadEmbeddedMap checks it (its name aside); errors name
// `file`. Throws MapError naming every problem.
MapDesc ReadCheckedMap(std::string_view text, const std::string& file);

// The lane id recorded for a start of an embedded map, as a level detail's selectedStartWayID
// copies it. Throws MapError when the map does not load, has no such start or records no id.
std::string StartWayId(std::string_view mapName, std::string_view startName);

}  // namespace content::maps
