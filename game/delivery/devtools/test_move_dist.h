#pragma once
#include "game/base/game_namespace.h"

namespace game {

// Moves its object forward at `speed` for `timeCount` seconds of physics steps, then logs the
// distance covered ("caculate DIst = <distance>"), once, in the step that reaches timeCount.
class TestCaculateMoveDistOverTime : public Behaviour {
 public:
  float timeCount = 1;
  float curTime = 0;
  float speed = 10;
  Vector3 startPos;

 protected:
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
