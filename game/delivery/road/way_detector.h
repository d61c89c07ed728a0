#pragma once
#include <string>
#include <vector>

#include "engine/extras/spline/bezier_spline.h"
#include "game/base/game_namespace.h"
#include "game/shared/path_records.h"

namespace game {

class RoadPath;

// A lane entry: placed where a lane starts on its road piece, its forward along the driving
// direction, with a collider on a road layer so that the followers' probes find it. It holds one
// straight point list and, at a junction, one or two turn lists, all in its own local space;
// followers bring them to world space with its current transform when they enter the lane.
class WayDetector : public Behaviour {
 public:
  std::string wayID;
  Ref<RoadPath> roadPath;
  // Authoring input: the spline of each straight and each turn path.
  std::vector<Ref<BezierSpline>> straightBeziers;
  std::vector<Ref<BezierSpline>> turnBeziers;
  // Baked point lists, entry-local.
  std::vector<MovePathInfo> straightLocalInfos;
  std::vector<MovePathInfo> turnLocalInfos;
  // Authoring switch: set it, then call _GenerateInfos, to bake the splines.
  bool genInfos = false;
  // The straight path is curved: bake it with 31 points instead of 5.
  bool curveStraight = false;

  static constexpr int kStraightPoints = 5;
  static constexpr int kCurvedPoints = 31;

  // wayID from the road piece's world x and z, then this entry's (see road_id.h); from this
  // entry's alone when it names no piece.
  void _GenID();
  // Authoring: when genInfos is set, clears it and rebakes both lists from the splines. A spline
  // that is missing gives no list.
  void _GenerateInfos();
};

}  // namespace game
