/*
 * Compares the lights, crossings and ducks of a map with its tiles and with each other, and
 * appends a problem for each mismatch instead of stopping at the first. The description's `field`
 * text starts the problem's location, which leads back to the entry in the map file.
 */
#include "content/maps/traffic_check.h"

#include <cmath>

namespace content::maps {

namespace {

// The cell and the offset share one chain, so a wrong tile hides the offset message; the points
// are tested apart, so one path can add two problems.
void CheckPath(const MapDesc& map, const CrossingPath& path, const std::string& field, Problems& problems) {
  const TileDesc* tile = map.TileAt(path.cell);
  if (!tile || tile->kind != PieceKind::Straight) {
    problems.push_back({map.file, field + ".cell", "tile " + CellText(path.cell) + " is not a straight tile"});
  } else if (std::abs(path.along) > map.tileSize / 2) {
    problems.push_back({map.file, field + ".along", "beyond the tile's edge"});
  }
  if (path.points.size() < 2) problems.push_back({map.file, field + ".points", "a walk needs two way points or more"});
}

}  // namespace

const TrafficLightDesc* FindTrafficLight(const MapDesc& map, const std::string& name) {
  for (const TrafficLightDesc& light : map.traffic.lights) {
    if (light.name == name) return &light;
  }
  return nullptr;
}

const DuckDesc* FindLeadingDuck(const MapDesc& map, const std::string& name) {
  for (const DuckDesc& duck : map.traffic.ducks) {
    // The first duck of that name decides: if it is a follower the result is null, even when a
    // later duck of the same name leads.
    if (duck.name == name) return duck.leader.empty() ? &duck : nullptr;
  }
  return nullptr;
}

void CheckTraffic(const MapDesc& map, Problems& problems) {
  for (const TrafficLightDesc& light : map.traffic.lights) {
    const TileDesc* tile = map.TileAt(light.cell);
    if (!tile || (tile->kind != PieceKind::ThreeWay && tile->kind != PieceKind::Crossroads)) {
      problems.push_back({map.file, light.field + ".cell", "tile " + CellText(light.cell) + " is not a junction (threeWay or crossroads)"});
    } else if (!tile->open.Has(light.side)) {
      problems.push_back({map.file, light.field + ".side",
                          std::string("side ") + SideLetter(light.side) + " of tile " + CellText(light.cell) + " is closed"});
    }
  }
  for (const CrossingDesc& crossing : map.traffic.crossings) {
    CheckPath(map, crossing.path, crossing.field, problems);
    if (!crossing.light.empty() && !FindTrafficLight(map, crossing.light)) {
      problems.push_back({map.file, crossing.field + ".light", "no traffic light named \"" + crossing.light + "\""});
    }
  }
  for (const DuckDesc& duck : map.traffic.ducks) {
    // A follower's own path is not checked, since the builder walks it along its leader's.
    if (duck.leader.empty()) {
      CheckPath(map, duck.path, duck.field, problems);
    } else if (!FindLeadingDuck(map, duck.leader)) {
      problems.push_back({map.file, duck.field + ".leader", "a follower without a leader: no leading duck named \"" + duck.leader + "\""});
    }
  }
}

}  // namespace content::maps
