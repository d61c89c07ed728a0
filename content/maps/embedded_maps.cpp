/*
 * Finds an embedded map by its exact name, pointing into EmbeddedMaps().
 */
#include "content/maps/embedded_maps.h"

namespace content::maps {

const EmbeddedMap* FindEmbeddedMap(std::string_view name) {
  for (const EmbeddedMap& map : EmbeddedMaps()) {
    if (map.name == name) return &map;
  }
  return nullptr;
}

}  // namespace content::maps
