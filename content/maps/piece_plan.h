#pragma once
#include <optional>
#include <string>
#include <vector>

#include "content/maps/map_desc.h"
#include "content/maps/map_problem.h"

namespace content::maps {

// What one tile becomes, in the tile's own frame (centre at the origin, +z north): its lane
// entries with the shapes of their splines, and its markers. Lanes run on the road's centre line
// (the followers keep their own sideways offset); a lane entry sits at the middle of the edge it
// enters by, facing into the tile, and its road-layer box reaches half a tile in, so that a
// probe coming from the neighbour meets only the box of the lane it is about to enter.

// A spline in the lane entry's local space, starting at the entry and leaving along +z: a line
// `length` long, or a quarter circle of `radius` that turns left (side -1) or right (+1).
struct PathPlan {
  bool turn = false;
  float length = 0;
  float side = 0;
  float radius = 0;
};

struct LanePlan {
  std::string name;   // object name, "Lane_S"
  std::string where;  // "tile [2,1], lane from S"
  engine::Vector2 entry;  // (x, z) in the tile
  float heading = 0;      // degrees about y
  float colliderDepth = 0;
  std::optional<PathPlan> straight;
  bool curveStraight = false;
  std::vector<PathPlan> turns;
};

enum class MarkerKind { Way3Trap, Barrier };

// A hazard marker's box: the three-way's Way3Trap across its trapped branch (a trigger), or a
// "ct01" road-end barrier with a TrapHit (solid).
struct MarkerPlan {
  MarkerKind kind = MarkerKind::Barrier;
  std::string name;
  engine::Vector3 position;  // centre, in the tile
  float heading = 0;
  engine::Vector3 size;
};

struct PiecePlan {
  std::string name;  // "Crossroads_2_1"
  std::vector<LanePlan> lanes;
  std::vector<MarkerPlan> markers;
};

// Whether the tile's open sides fit its kind: two opposite ones for a straight, two neighbouring
// ones for a corner, three for a three-way, four for crossroads and one for a road end. A tile
// that does not fit gets no lanes.
bool ShapeFits(const TileDesc& tile);
// The same as a reason, for problems: "a corner needs two neighbouring open sides, not NS".
std::string ShapeNeeds(PieceKind kind);

// The tile's lanes: its kind's own, or the file's "lanes" checked against its open sides (each
// fault adds a problem and leaves that lane or turn out).
//   straight: from each open side straight across.        corner: from each side round the bend.
//   crossroads: from each side across, with both turns.
//   threeWay: from the stem (opposite the closed side) straight into the closed side, where the
//     Way3Trap waits, and both turns; from each arm across to the other arm and the turn into
//     the stem.
//   roadEnd: in by the open side up to two "ct01" barriers, and out again from a vehicle's length
//     before them; the lane out's box lies close round its entry, half a road width short of
//     the tile's centre, so that a vehicle coming in finds only the lane in.
PiecePlan PlanPiece(const MapDesc& map, const TileDesc& tile, Problems& problems);

}  // namespace content::maps
