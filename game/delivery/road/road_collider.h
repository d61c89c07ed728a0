#pragma once
#include "game/base/game_namespace.h"
#include "game/delivery/road/road_path.h"

namespace game {

// Names the road piece of a road collider. Nothing reads it.
class RoadCollider : public Behaviour {
 public:
  Ref<RoadPath> roadPath;
};

}  // namespace game
