#pragma once
#include <string>
#include <vector>

#include "game/base/game_namespace.h"
#include "game/delivery/road/way_detector.h"

namespace game {

// A road piece of a map (a straight, a bend or a junction) and the lane entries by which a
// vehicle can enter it, one per entry direction.
class RoadPath : public Behaviour {
 public:
  std::string roadID;
  std::vector<Ref<WayDetector>> wayDetectors;

  // roadID from the piece's world x and z (see road_id.h).
  void _GenID();
};

}  // namespace game
