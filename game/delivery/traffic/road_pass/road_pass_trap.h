#pragma once
#include "game/base/game_namespace.h"
#include "game/delivery/traffic/road_pass/walker_path.h"
#include "game/delivery/traffic/traffic_light.h"

namespace game {

// A pedestrian that crosses the road back and forth along its way points, on the pedestrian's
// root; its body (meshContainer) walks. Each frame, in this order: the placement when pending
// (walking at once from the first way point); the turn toward the points; the walk; the wait.
// At each end of a walk it waits delayTime seconds and walks back. Where a traffic light rules
// the crossing the wait counts only while the light is red for the cars, so at a light that
// switches every 6 s a pedestrian can stand up to 6 s more. The walk starts once the wait is 0 or
// below; a delayTime of 0 or less starts it in the frame the last walk ended (still only during
// red at a light). Its body (RoadPassTrapAnimControl) stops it when a vehicle hits it: hit while
// walking it stops for good; hit while waiting it walks on when the wait runs out.
class RoadPassTrap : public Behaviour {
 public:
  bool move = false;        // walking
  bool isMoveBack = false;  // the current walk runs from the last way point to the first
  float speed = 2;
  float delayTime = 2;  // the wait at each end
  float curDelay = 0;   // the wait left
  WayPoints movePoints;     // in walking order from the start side
  WayPoints curMovePoints;  // of the current walk, still to reach
  Ref<Transform> meshContainer;  // the body that walks
  Ref<TrafficLight> trafficLight;  // optional: the light that rules the crossing
  bool defaultSet = false;  // placement pending

  // Placement: walking (move on), the current walk a copy of the way points, no wait, and the
  // body at the first way point's pose.
  void _Default();

 protected:
  void OnEnable() override { defaultSet = true; }
  void Update() override;

 private:
  void _LookFollowPath();
  // Toward the first point; with none left the walk has ended: stop, start the wait and take the
  // way points the other way round.
  void _MoveFollowPath();
  // The wait at an end, held while the light (if any) is green for the cars.
  void _TimeCount();

  bool waitingAtEnd_ = false;  // a walk has ended and the next has not begun (not so when hit)
  HeadingTurnMemo turnMemo_;
};

}  // namespace game
