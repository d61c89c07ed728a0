/*
 * Advances the object by whole physics steps and logs its straight-line distance from where it
 * started.
 */
#include "game/delivery/devtools/test_move_dist.h"

#include "game/delivery/devtools/dev_log.h"

namespace game {

void TestCaculateMoveDistOverTime::Start() {
  curTime = 0;
  startPos = transform()->position();
}

void TestCaculateMoveDistOverTime::FixedUpdate() {
  // The last step is not shortened: with timeCount 1 and steps of 0.3, movement lasts 1.2 seconds.
  if (!(timeCount > curTime)) return;
  const float step = Time::fixedDeltaTime();
  curTime += step;
  transform()->SetPosition(transform()->position() + transform()->forward() * (speed * step));
  if (timeCount <= curTime) {
    Debug::Log("caculate DIst = " + DevLog::Number(Vector3::Distance(startPos, transform()->position())));
  }
}

}  // namespace game
