#pragma once
#include "game/base/game_namespace.h"

namespace game {

// The end-of-road marker of a level detail; reaching it wins the level.
class EndRoadGO : public Behaviour {
 public:
  // Set when the vehicle has reached it; cleared whenever the marker becomes active.
  bool onEndPosSet = false;

  void _SetOnEndRoadGO() { onEndPosSet = true; }

 protected:
  void OnEnable() override { onEndPosSet = false; }
};

}  // namespace game
