#pragma once
#include <span>
#include <vector>

#include "engine/extras/spline/bezier_spline.h"
#include "engine/physics/raycast_hit.h"
#include "game/base/game_namespace.h"
#include "game/delivery/road/follow_path.h"
#include "game/delivery/road/way_detector.h"
#include "game/shared/path_records.h"

namespace game {

class VehicleAnimationsController;

// The player vehicle's path follower, on the vehicle's root. It turns the point lists of the lane
// being driven into a world-space path of the points still ahead, nearest first; on a junction
// lane it prepares the straight path and a left and a right branch, knows when the vehicle is in
// the junction's choice zone, and lets a swipe pick a branch.
//
// Every physics step, in this order: the reset to the start lane after onStratWayDelay seconds
// back on the start road piece; the return to the checkpoint timeToBackCheckPoint seconds after
// a crash; turning toward the path; driving along it at the touch throttle (or, once it has run
// out, moving on to the next lane); the body's sideways offset and the junction swipes; the probe
// for the next road piece; the junction's choice zone. The touch input's canMove gates driving
// and steering, and its crashDir tells a crash's side.
//
// The vehicle is laid out as: the root (this and the vehicle's Vehicles), the body meshContainer
// (moved sideways), the driver seat playerContainer and the probe point detectNextRoadPoint at
// the front.
class DeliveryMovement : public Behaviour {
 public:
  using MovePathInfo = game::MovePathInfo;
  using WayEnum = game::WayEnum;

  Ref<WayDetector> curWayDetector;         // the lane being driven
  Ref<WayDetector> nextWayDetector;        // the next road piece's lane, once found
  Ref<WayDetector> checkPointWayDetector;  // the lane driven before: where a crash returns to
  MovePathInfo movePathInfo;  // world positions, nearest first; the first point is the target
  float speed = 10;           // units per second at full throttle
  float leftRightSpeed = 5;   // not read by the follower
  Ref<Transform> detectNextRoadPoint;  // probe point at the front
  LayerMask roadMask = LayerMask::Nothing();
  bool canSelectWay = false;  // inside a junction lane's choice zone
  WayEnum waySelected = WayEnum::straight;
  Ref<Transform> meshContainer;  // the body
  float speedModifider = 0.75f;  // not read by the follower
  float minX = -0.8f;
  float maxX = 0.8f;
  Ref<Transform> playerContainer;  // the driver seat
  Ref<VehicleAnimationsController> vehicleAnimControl;
  float timeToBackCheckPoint = 2.5f;
  float curTimeToBackCheckPoint = 0;
  float onStratWayDelay = 1;
  float curOnStratWayDelay = 0;
  // Work lists of a junction lane.
  std::vector<MovePathInfo> straightPathInfos;
  std::vector<MovePathInfo> turnPathInfos;
  MovePathInfo forwardInfo;  // the junction lane's straight path
  MovePathInfo leftInfo;     // its left branch; empty when there is none
  MovePathInfo rightInfo;    // its right branch; empty when there is none
  Vector2 lastTouchPos;

  static constexpr float kSpawnBodyOffset = 0.5f;  // the body starts this far right
  static constexpr float kProbeRise = 1;           // the choice-zone probe starts this high
  static constexpr float kProbeLength = 2;
  static constexpr float kSplineSampleSpacing = 0.1f;
  static constexpr float kTurnDegreesPerSecond = 180;
  static constexpr float kPointReached = 0.1f;     // a path point this close is passed
  static constexpr float kBodyDragPerPixel = 0.2f;  // body offset per pixel of drag, per second
  static constexpr float kSwipeOfWidth = 0.04f;     // a swipe travels more than this share of the width
  static constexpr float kTouchY = 100;              // touches are tracked horizontally only
  static constexpr float kNextProbeLength = 0.5f;

  // Places the follower on the map's start lane after the spawner has put the vehicle there: the
  // body's crash physics off and offset right, driving allowed, the path built, then a pending
  // puzzle's pose restored.
  void _SpawnSet();
  // With a puzzle pending in the hand-over record: the saved pose, and the saved lane when the
  // map has it.
  void _LoadPuzzleData();
  // Saves the root's world position, local position and rotation and the current lane's id into
  // the hand-over record before a puzzle (the body's offset is not saved).
  void _SetPuzzleData();
  // Crashes against `causedTarget`: a cause ahead gives crashDir 1, else on the right 2, on the
  // left 3; one exactly behind leaves crashDir as it was, and with crashDir 0 nothing happens.
  // A crash throws the body, drops the driver off the seat (keeping its pose), shuts the gate
  // and counts. A crash that begins (crashDir was 0) restarts the checkpoint timer.
  void _SetCrash(const Transform* causedTarget);
  // The next-lane test, shared with VehicleNextRoadPartDetector: a lane that is neither the
  // current lane nor the checkpoint and lies on neither's road piece.
  bool _IsNextWay(const WayDetector* lane) const;

  // Rebuilds the path (and on a junction lane the branches) from curWayDetector. A lane with no
  // straight list or with several gives an empty path. On a junction lane `waySelected` becomes
  // straight; three or more turn lists give no branch, and of one or two, a converted list with
  // no point ahead counts as no branch; an empty straight list gives an empty path. The lists
  // keep their storage from lane to lane, so a lane change allocates nothing once warm.
  void _GetPath();
  // Room in the path work lists for the largest lane, so that no lane change allocates.
  void ReservePaths(const LaneExtent& most);
  // The points ahead of the vehicle, in their order, then sorted nearest first by an exchange
  // sort that never swaps equal distances.
  std::vector<Vector3> _ConvertTruePath(std::span<const Vector3> path) const;
  // The spline sampled every kSplineSampleSpacing units first, with two debug log lines.
  std::vector<Vector3> _ConvertTruePath(const BezierSpline* spline) const;
  // The point lies ahead of the vehicle (never its own position).
  bool _CheckPositionIsFacing(Vector3 pos) const;
  // Picks the left (true) or right branch while in the choice zone, if that branch exists and is
  // not already picked and its end is still ahead; the path becomes its points still ahead. There
  // is no way back to straight.
  void _SelectWay(bool left);
  // canSelectWay: a downward probe under detectNextRoadPoint hits the current lane's collider and
  // that lane has a turn list.
  void _CheckTurnRoadPart();

 protected:
  void FixedUpdate() override;

 private:
  std::vector<RaycastHit> probeHits_;  // reused by the road probes, so a step allocates nothing
  // Scratch of the path conversions, and the work lists' entries that are out of the lists:
  // kept, with their storage, for the next junction lane.
  PointsAheadScratch pointsAhead_;
  PathInfoSpares spareInfos_;
  HeadingTurnMemo turnMemo_;
  static WayDetector* StartLane();
  void _CheckOnStartWay();
  void _BackToCheckPoint();
  void _LookFollowPath();
  void _MoveFollowPath();
  void _MoveLeftRight();
  void _CheckNextRoadPart();
  // The lane's pose becomes the root's.
  void PlaceOn(const WayDetector* lane);
};

}  // namespace game
