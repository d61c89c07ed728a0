#include "bench/traffic_town.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "content/maps/embedded_maps.h"
#include "content/maps/map_loader.h"
#include "content/maps/map_problem.h"
#include "content/maps/map_scene.h"
#include "content/levels/map0_levels.h"
#include "engine/core/world/world.h"

namespace bench {

namespace {

using content::maps::Cell;
using nlohmann::json;

// The town's street: one closed two-way street winding north and south through `legs` streets a
// block apart (legs even, 2 or more), back along the south edge, the first running north through
// map0's [2,2], where level 2 starts. It has no junctions: on a grid of crossroads, lit or not, a
// hundred cars lock within a minute (a car in a junction waits for the car on its right, which
// waits for it or for a queue back from the next junction), so that a grid measures a standing
// jam rather than cars driving.
constexpr int kWest = 2, kSouth = -4, kNorth = 8;
constexpr int kTurnRow = -2;  // where the middle streets turn, a block north of the south edge

// The cells of the street in driving order, each once.
std::vector<Cell> Street(int legs) {
  std::vector<Cell> corners{{kWest, kSouth}, {kWest, kNorth}};
  for (int k = 1; k < legs; ++k) {
    const int c = kWest + 2 * k;
    if (k % 2) {
      corners.push_back({c, kNorth});
      corners.push_back({c, k == legs - 1 ? kSouth : kTurnRow});
    } else {
      corners.push_back({c, kTurnRow});
      corners.push_back({c, kNorth});
    }
  }
  std::vector<Cell> cells;
  for (size_t i = 0; i < corners.size(); ++i) {
    Cell at = corners[i];
    const Cell to = corners[(i + 1) % corners.size()];
    while (at != to) {
      cells.push_back(at);
      at.col += (to.col > at.col) - (to.col < at.col);
      at.row += (to.row > at.row) - (to.row < at.row);
    }
  }
  return cells;
}

char SideToward(Cell from, Cell to) {
  if (to.row > from.row) return 'N';
  if (to.row < from.row) return 'S';
  return to.col > from.col ? 'E' : 'W';
}

json Tiles(const std::vector<Cell>& street) {
  json tiles = json::array();
  for (size_t i = 0; i < street.size(); ++i) {
    const Cell at = street[i];
    const char back = SideToward(at, street[(i + street.size() - 1) % street.size()]);
    const char ahead = SideToward(at, street[(i + 1) % street.size()]);
    const bool straight = (back == 'N' && ahead == 'S') || (back == 'S' && ahead == 'N') || (back == 'E' && ahead == 'W') ||
                          (back == 'W' && ahead == 'E');
    if (straight) {
      tiles.push_back({{"at", {at.col, at.row}}, {"kind", "straight"}, {"open", back == 'N' || back == 'S' ? "NS" : "EW"}});
    } else {
      tiles.push_back({{"at", {at.col, at.row}}, {"kind", "corner"}, {"open", std::string{back, ahead}}});
    }
  }
  return tiles;
}

// A building on every cell of the town that the street does not take.
json Blocks(const std::vector<Cell>& street, int legs) {
  json scenery = json::array();
  for (int r = kSouth; r <= kNorth; ++r) {
    for (int c = kWest; c <= kWest + 2 * (legs - 1); ++c) {
      if (std::find(street.begin(), street.end(), Cell{c, r}) != street.end()) continue;
      scenery.push_back({{"name", "Block_" + std::to_string(c) + "_" + std::to_string(r)}, {"cell", {c, r}}, {"size", {7, 5, 7}}});
    }
  }
  return scenery;
}

}  // namespace

content::maps::MapDesc TrafficTown(int legs) {
  using namespace content::maps;
  if (legs < 2 || legs % 2) throw std::invalid_argument("bench/traffic_town.cpp: the street needs an even number of legs, 2 or more");
  const EmbeddedMap* map0 = FindEmbeddedMap("map0");
  if (!map0) throw MapError({{"content/maps", "map0", "no such map file is built in"}});
  // map0's tile size, road width, lighting and the start of its level 2; its other starts, its
  // walkers and its lights stand on tiles this town does not have.
  json text = json::parse(map0->text);
  const std::vector<Cell> street = Street(legs);
  text["name"] = "traffic_town";
  text["tiles"] = Tiles(street);
  text["scenery"] = Blocks(street, legs);
  text["lights"].erase("lamps");
  text.erase("trafficLights");
  text.erase("crossings");
  text.erase("ducks");
  json starts = json::array();
  for (const json& start : text["starts"]) {
    if (start["name"] == "main_street_north") starts.push_back(start);
  }
  text["starts"] = std::move(starts);

  return ReadCheckedMap(text.dump(), "bench/traffic_town.cpp");
}

void UseTrafficTownAsMap0(engine::World& world, int legs) {
  world.scenes().AddToBuildList(
      "map0", content::maps::MapSceneBuilder(TrafficTown(legs), [] { return content::MapDetailTemplates("map0"); }));
}

}  // namespace bench
