/*
 * Loads maps for use without building them. Both loaders go through ReadAndCheck, which gathers
 * the problems of reading, layout and lane planning and throws them together as one MapError, so a
 * returned map has none. StartWayId loads the whole embedded map on each call and then looks up
 * one start.
 */
#include "content/maps/map_loader.h"

#include "content/maps/embedded_maps.h"
#include "content/maps/map_problem.h"
#include "content/maps/map_reader.h"
#include "content/maps/piece_plan.h"
#include "content/maps/road_layout_check.h"

namespace content::maps {

namespace {

// Read, then (when it reads) `also`, the layout and the lanes of each tile; every problem found.
template <class Also>
MapDesc ReadAndCheck(std::string_view text, const std::string& file, Also&& also) {
  // The later checks run only on a map that read without problems, since a faulty item may be left
  // out of it.
  Problems problems;
  MapDesc map = ReadMap(text, file, problems);
  if (problems.empty()) {
    also(map, problems);
    CheckLayout(map, problems);
    // Called for the problems it reports; the planned piece itself is dropped.
    for (const TileDesc& tile : map.tiles) PlanPiece(map, tile, problems);
  }
  if (!problems.empty()) throw MapError(std::move(problems));
  return map;
}

}  // namespace

MapDesc LoadEmbeddedMap(std::string_view name) {
  const EmbeddedMap* embedded = FindEmbeddedMap(name);
  if (!embedded) throw MapError({{"content/maps", std::string(name), "no such map file is built in"}});
  const std::string file(embedded->file);
  return ReadAndCheck(embedded->text, file, [&](const MapDesc& map, Problems& problems) {
    // Passed in as the extra check, so a wrong name is reported along with the layout faults.
    if (map.name != name) problems.push_back({file, "name", "the map is named \"" + map.name + "\", not after its file"});
  });
}

MapDesc ReadCheckedMap(std::string_view text, const std::string& file) {
  return ReadAndCheck(text, file, [](const MapDesc&, Problems&) {});
}

std::string StartWayId(std::string_view mapName, std::string_view startName) {
  const MapDesc map = LoadEmbeddedMap(mapName);
  for (const StartDesc& start : map.starts) {
    // The reader refuses a repeated start name, so the first match is the one match.
    if (start.name != startName) continue;
    if (start.wayID.empty()) throw MapError({{map.file, start.field, "start \"" + start.name + "\" records no wayID"}});
    return start.wayID;
  }
  throw MapError({{map.file, "starts", "no start named \"" + std::string(startName) + "\""}});
}

}  // namespace content::maps
