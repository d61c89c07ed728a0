/*
 * Checks the tile grid on the description alone, adding a problem for each misfit instead of
 * stopping at the first. CheckLayout takes each tile's shape and its seams with the neighbours,
 * then CheckReach follows the roads from the first tile, and scenery and starts are tested against
 * the cells they name. Traffic comes last. The checks share only the problem list, and none
 * changes the map.
 */
#include "content/maps/road_layout_check.h"

#include <cmath>
#include <deque>
#include <set>

#include "content/maps/piece_plan.h"
#include "content/maps/traffic_check.h"

namespace content::maps {

namespace {

void CheckSides(const MapDesc& map, const TileDesc& tile, Problems& problems) {
  const std::string dangling = tile.kind == PieceKind::RoadEnd ? "dangling road end: " : "";
  for (Side side : kSides) {
    if (!tile.open.Has(side)) continue;
    const TileDesc* next = map.TileAt(tile.at.Next(side));
    std::string open = std::string("its open side ") + SideLetter(side);
    if (!next) {
      problems.push_back({map.file, TileWhere(tile), dangling + open + " meets no road (cell " + CellText(tile.at.Next(side)) + " is empty)"});
    } else if (!next->open.Has(Opposite(side))) {
      // A seam open on one side only is reported once, by the tile with the open side; the other
      // tile skips its closed side.
      problems.push_back({map.file, TileWhere(tile), dangling + open + " meets the closed side " + SideLetter(Opposite(side)) + " of " + TileWhere(*next)});
    }
  }
}

// A breadth-first search over the cells. Only cells that hold a tile are queued, so the lookup at
// the front of the queue finds one.
void CheckReach(const MapDesc& map, Problems& problems) {
  if (map.tiles.empty()) return;
  std::set<Cell> reached{map.tiles.front().at};
  std::deque<Cell> todo{map.tiles.front().at};
  while (!todo.empty()) {
    const TileDesc* tile = map.TileAt(todo.front());
    todo.pop_front();
    for (Side side : kSides) {
      const TileDesc* next = tile->open.Has(side) ? map.TileAt(tile->at.Next(side)) : nullptr;
      // A road joins two tiles only if both sides are open. The insert succeeds just once for a
      // cell, which ends the search on maps with loops.
      if (next && next->open.Has(Opposite(side)) && reached.insert(next->at).second) todo.push_back(next->at);
    }
  }
  for (const TileDesc& tile : map.tiles) {
    if (!reached.count(tile.at)) {
      problems.push_back({map.file, TileWhere(tile), "cannot be reached by road from " + TileWhere(map.tiles.front())});
    }
  }
}

// Whether a box of `size` (x, z) at `offset` from a cell's centre stays inside the cell.
bool FitsCell(const MapDesc& map, engine::Vector2 offset, float sizeX, float sizeZ) {
  // Touching the edge still fits. With tiles of 10, h is 5: a box 7 wide at offset 1 reaches 4.5
  // and fits, at offset 2 it reaches 5.5 and does not.
  const float h = map.tileSize / 2;
  return std::fabs(offset.x) + sizeX / 2 <= h && std::fabs(offset.y) + sizeZ / 2 <= h;
}

}  // namespace

void CheckLayout(const MapDesc& map, Problems& problems) {
  if (map.tiles.empty()) problems.push_back({map.file, "tiles", "a map needs at least one tile"});
  for (const TileDesc& tile : map.tiles) {
    if (!ShapeFits(tile)) {
      problems.push_back({map.file, TileWhere(tile), ShapeNeeds(tile.kind) + ", not \"" + tile.open.Letters() + "\""});
    }
    CheckSides(map, tile, problems);
  }
  CheckReach(map, problems);
  for (const SceneryDesc& item : map.scenery) {
    if (map.TileAt(item.cell)) {
      problems.push_back({map.file, item.field, "scenery \"" + item.name + "\" stands on the road tile " + CellText(item.cell)});
    } else if (!FitsCell(map, item.offset, item.size.x, item.size.z)) {
      problems.push_back({map.file, item.field, "scenery \"" + item.name + "\" reaches out of its cell " + CellText(item.cell)});
    }
  }
  for (const StartDesc& start : map.starts) {
    if (!map.TileAt(start.cell)) {
      // A size of zero makes this a test of the point alone.
      problems.push_back({map.file, start.field, "start \"" + start.name + "\" is not on a road tile (cell " + CellText(start.cell) + ")"});
    } else if (!FitsCell(map, start.offset, 0, 0)) {
      problems.push_back({map.file, start.field, "start \"" + start.name + "\" lies outside its cell " + CellText(start.cell)});
    }
  }
  // Nothing above returns early, so this also runs on a map that has no tiles or has misfitting
  // ones.
  CheckTraffic(map, problems);
}

}  // namespace content::maps
