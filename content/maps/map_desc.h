#pragma once
#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "content/maps/map_grid.h"
#include "content/maps/traffic_desc.h"

namespace content::maps {

// A map file as read, before anything is built. The town is a grid of square tiles: column x
// grows east (+x), row z grows north (+z), and tile [c, r] is centred on world (c, 0, r) times
// the tile size.

// A lane entry as the file may spell it out: where it enters, where its straight path leaves
// (none: a lane with no straight list) and the sides its turns leave by.
struct LaneDesc {
  Side from = Side::S;
  std::optional<Side> straight;
  std::vector<Side> turns;
  std::string field;  // "tiles[3].lanes[0]"
};

struct TileDesc {
  Cell at;
  PieceKind kind = PieceKind::Straight;
  SideSet open;
  // Three-way pieces only: a Way3Trap marker on the straight branch into the closed side.
  bool way3Trap = true;
  // Replaces the kind's own lane entries when given (not on road ends).
  std::optional<std::vector<LaneDesc>> lanes;
  std::string field;  // "tiles[3]"

  // The road surface runs to the `side` edge: each open side has an arm, and so has a road end's
  // closed side, where its barriers stand.
  bool HasRoadArm(Side side) const;
};

// A static box collider standing in an empty cell: a building, a tree, a wall.
struct SceneryDesc {
  std::string name;
  Cell cell;
  engine::Vector3 size;
  engine::Vector2 offset;  // from the cell centre, (x, z)
  std::string field;
};

// A street lamp: a point light that burns on night levels only.
struct LampDesc {
  Cell cell;
  engine::Vector2 offset;
  float height = 4;
  float range = 9;
  float intensity = 1.2f;
  engine::Color color{1.0f, 0.85f, 0.6f, 1.0f};
  std::string field;
};

struct LightingDesc {
  engine::Color day{1.0f, 0.96f, 0.88f, 1.0f};
  engine::Color night{0.25f, 0.3f, 0.55f, 1.0f};
  engine::Vector3 sunEuler{50, -30, 0};
  std::vector<LampDesc> lamps;
};

// A start-lane marker: the authoring pick finds the lane entry where a level placed here starts.
// `wayID` is the picked lane's id as recorded in the file, which level details copy.
struct StartDesc {
  std::string name;
  Cell cell;
  engine::Vector2 offset;
  Side heading = Side::N;
  std::string wayID;
  std::string field;
};

struct MapDesc {
  std::string file;  // for messages
  std::string name;
  float tileSize = 10;
  float roadWidth = 4;
  std::vector<TileDesc> tiles;
  std::vector<SceneryDesc> scenery;
  LightingDesc lights;
  std::vector<StartDesc> starts;
  TrafficDesc traffic;

  // World position of a cell's centre.
  engine::Vector3 CellCentre(Cell cell) const;
  // The first tile at `cell`, or none.
  const TileDesc* TileAt(Cell cell) const;
};

// "tile [2,1]", as problems name a tile.
std::string TileWhere(const TileDesc& tile);

}  // namespace content::maps
