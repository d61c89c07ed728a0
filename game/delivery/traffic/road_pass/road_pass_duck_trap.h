#pragma once
#include "engine/anim/animator.h"
#include "game/base/game_namespace.h"
#include "game/delivery/traffic/road_pass/walker_path.h"

namespace game {

// A duck that walks its way points back and forth: a leader, or a follower (followTarget set)
// that sets off together with its leader. Each frame, in this order: the placement when pending;
// the turn toward the points; the walk (at its end the next walk is prepared); the animator's
// "Move" = move; the wait, counted down by the physics step length once a frame (so the default
// 3 lasts 2.5 s at 60 frames per second and a 0.02 s step). A follower that ends its walk takes
// over its leader's remaining wait, so both set off in the same frame; after its leader has left
// (whose wait is then 0 or slightly below) it sets off at once. Ducks ignore traffic lights.
// Their trigger (RoadPassDuckTrapHit) crashes the player's vehicle.
class RoadPassDuckTrap : public Behaviour {
 public:
  bool move = false;
  bool isMoveBack = false;
  float speed = 2;
  float delayTime = 3;
  float curDelay = 0;
  Ref<RoadPassDuckTrap> followTarget;  // the leader; none for a leader
  WayPoints movePoints;
  WayPoints curMovePoints;
  Ref<Transform> meshContainer;
  Ref<Animator> animator;
  bool defaultSet = false;

  static constexpr const char* kMoveParameter = "Move";
  static constexpr int kMoveHash = Animator::StringToHash(kMoveParameter);

  // Placement, as the pedestrian's: walking from the first way point with no wait.
  void _Default();

 protected:
  void OnEnable() override { defaultSet = true; }
  void Update() override;

 private:
  void _LookFollowPath();
  void _MoveFollowPath();
  // The next walk: stop, wait the leader's current wait (a leader its delayTime), and walk the
  // way points the other way round.
  void _GetMovePoints();
  void _SetAnimations();
  void _TimeCount();

  HeadingTurnMemo turnMemo_;
};

}  // namespace game
