#pragma once
#include "game/delivery/road_path.h"
#include "game/foundation/game_namespace.h"

namespace game {

// Names the road piece of a road collider. Nothing reads it.
class RoadCollider : public Behaviour {
 public:
  Ref<RoadPath> roadPath;
};

}  // namespace game
