#pragma once
#include <string>
#include <vector>

#include "content/maps/map_desc.h"
#include "content/maps/map_problem.h"
#include "game/delivery/road/map.h"

namespace content::maps {

struct BuiltPiece {
  engine::Ref<game::RoadPath> road;
  PieceKind kind = PieceKind::Straight;
  std::string where;  // "tile [2,1]"
};

struct BuiltLane {
  engine::Ref<game::WayDetector> lane;
  std::string where;  // "tile [2,1], lane from S"
};

// A map's objects as built, with the tile each piece and lane came from.
struct BuiltMap {
  engine::Ref<game::Map> map;
  std::vector<BuiltPiece> pieces;
  std::vector<BuiltLane> lanes;
  int way3Traps = 0;
  int barriers = 0;
  int scenery = 0;
  int lamps = 0;
  int trafficLights = 0;

  // The tile (and lane) an object came from, or "" when it is not one of this map's.
  std::string WhereOf(const game::RoadPath* road) const;
  std::string WhereOf(const game::WayDetector* lane) const;
};

// Builds a map scene's objects from a map file, under one new root object named after the map
// (a root of the scene being built, else of the active scene), then runs the authoring
// operations as a designer would: every lane entry bakes its splines into point lists
// (_GenerateInfos) and the map generates the ids (_SetIndex, "Generate ID").
//
//   <name>               Map: day and night colours, every light, the detail container
//     Roads/<Kind_c_r>   RoadPath, at the tile's centre
//       Surface          the road collider (RoadCollider), ground layer
//       Lane_<side>      WayDetector with its box on the road layer, facing into the tile;
//                        its splines "Straight", "TurnLeft", "TurnRight" as children
//       Way3Trap         three-ways: Way3Trap, a trigger across the branch into the closed side
//       ct01_Barrier_L/R road ends: the two barriers, solid, each with a TrapHit
//     Scenery/<name>     box colliders, scenery layer
//     Ground             box under the whole town, ground layer
//     Sun                the directional light
//     StreetLamps/Lamp_n point lights, off until a night level switches them on
//     TrafficLights/...  the traffic lights with their stop lines (traffic_builder.h)
//     MapDetailContainer where the level detail is created
// Faults of the lanes given in the file add problems (see PlanPiece); tiles whose sides do not
// fit their kind get no lanes.
BuiltMap BuildMap(const MapDesc& map, Problems& problems);

}  // namespace content::maps
