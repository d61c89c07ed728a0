#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tests/content/driving/route_planner.h"
#include "tests/harness/test_world.h"

namespace game {
class DeliveryController;
class DeliveryMovement;
class MapDetail;
class MovementDriver;
class PuzzleUI;
}  // namespace game

namespace content::driving {

// A level of the game running headless as the application starts it, at 60 frames a second,
// with a finger the test moves the way a player would: held down for the throttle, swept left
// or right over a few frames for a junction, and the puzzle offer closed when it opens.
class LevelDrive {
 public:
  explicit LevelDrive(int level);

  engine::testing::TestWorld& world() { return tw_; }
  game::DeliveryMovement& follower() const;
  game::MovementDriver& input() const;
  game::DeliveryController& run() const;
  const game::MapDetail& detail() const;

  // The level's markers: the pick-ups and customers in the order a player serves them, the end.
  std::vector<MarkerBox> Targets() const;
  MarkerBox End() const;
  // The road network with this level's markers on it.
  RouteMap Routes() const;
  // How many targets have been served, counting in order.
  int TargetsServed() const;

  void FingerDown();
  void FingerUp();
  bool fingerDown() const { return fingerDown_; }
  // A sweep of the finger over kSwipeFrames frames, well past the swipe threshold.
  void Swipe(bool left);
  bool swiping() const;
  // Moves the finger slowly back to the middle of the screen.
  void Recentre();
  // One frame, with the finger's planned moves.
  void Step();

  bool OfferOpen() const;
  void CloseOffer();
  bool Won() const;
  // The summary line of the run, for messages.
  std::string Summary();

  static constexpr int kSwipeFrames = 4;
  static constexpr float kSwipeStep = 30;  // pixels a frame

 private:
  engine::testing::TestWorld tw_;
  int level_;
  bool fingerDown_ = false;
  engine::Vector2 finger_{540, 1300};
  std::vector<float> moves_;  // horizontal moves of the coming frames
};

// Drives a level along the plans of a route map, a frame at a time: hands the puzzle offer to
// `onOffer` when it opens (which goes on only while that returns true; without one the offer
// is closed), swipes at each junction whose planned path turns as soon as the vehicle is in its
// choice zone, and back to the middle where no swipe can pick a branch. Off the plan (after a
// crash or a reset) it plans again from where the vehicle is, with `met()` targets met.
class PlanFollower {
 public:
  PlanFollower(LevelDrive& drive, const RouteMap& routes, std::function<int()> met, std::function<bool()> onOffer = {});

  // The plan from where the vehicle stands, empty when there is none.
  const std::vector<const maps::LanePath*>& plan() const { return plan_; }
  // One frame. False once the vehicle is off the plan with no route on.
  bool Step();

 private:
  LevelDrive& drive_;
  const RouteMap& routes_;
  std::function<int()> met_;
  std::function<bool()> onOffer_;
  const game::WayDetector* lane_;
  std::vector<const maps::LanePath*> plan_;
  size_t at_ = 0;  // the plan's path of the current lane
};

// What DriveByPlan did.
struct PlannedDrive {
  bool planned = false;  // a route was found from the start
  std::string route;     // the first plan, described
  bool won = false;
  int crashes = 0;
  int delivered = 0;
  int customers = 0;
  float seconds = 0;
};

// What a planned drive may add: the puzzle offer's handling (see PlanFollower) and a step of its
// own before each of the follower's frames.
struct PlanHooks {
  std::function<bool()> onOffer;
  std::function<void()> beforeFrame;
};

// Plays the level from its start with a finger down along a planned route through every pick-up
// and customer in order and on to the end of the road (a PlanFollower on the level's routes).
// Gives up after `maxSeconds` of game time.
PlannedDrive DriveByPlan(LevelDrive& drive, float maxSeconds = 240, PlanHooks hooks = {});

}  // namespace content::driving
