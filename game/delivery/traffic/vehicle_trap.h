#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/physics/raycast_hit.h"
#include "game/base/game_namespace.h"
#include "game/delivery/road/follow_path.h"
#include "game/delivery/road/way_detector.h"
#include "game/shared/path_records.h"

namespace game {

class VehicleTrapEndwayDetector;
class VehicleTrapObstacleDetector;

// A traffic car: a moving hazard that drives the lanes of the road network by itself. Its
// touch crashes the player's vehicle through the hazard marker (TrapHit) on a child tagged
// "vehicleTrap". It follows its lane's path, picks a random branch at junctions, swerves left
// around obstacles on its right, waits behind another traffic car ahead, stops before a red
// stop line, turns back where two road barriers ("ct01") end the road, and stands still while
// the win screen is showing. The spawner (VehicleTrapsManager) places it and pools it again.
//
// Layout: the root (placed by the spawner); the body meshContainer, which the car moves and turns
// along its path; inside it the sideways holder leftRightContainer, whose local x is the offset
// from the lane's centre line and which carries the visible car, its colliders and sensors; and
// the probe point detectNextRoadPoint at the front, facing the driving direction.
//
// Each frame: the placement, once pending and the map exists (_Default); then the road-end timer
// (_SetEndWayDelay). Each physics step, once placed: _CheckEndWay, _RotBack, _LookFollowPath,
// _MoveFollowPath, _LeftRightObstacle, _CheckNextRoadPart.
//
// States: pending (enabled, placed in the first frame once the map exists); driving (move true;
// held without a change of state behind a car ahead, under the win screen, or with an empty path
// and no next lane); stopped at a light (move false, set and cleared by the stop-line sensor);
// at a road end (onEndWay, move false; the way back is chosen and rotBack set in the same step);
// turning back (rotBack, until it faces the return lane); pooled (disabled by the spawner).
//
// Where the road data fails it the car goes back to the pool rather than drive on a lane it does
// not have: a curWayID that names no lane (with a warning naming it), and a turn-back whose road
// piece, or the one it came from, has no other lane entry.
class VehicleTrap : public Behaviour {
 public:
  std::string vehicleID;               // the car model; not read by the code
  bool getWaydetector = false;         // authoring switch of _GetWayDetectorOnEditor
  bool showMeshFromDefault = false;    // the body's object is shown (true) or hidden on placement
  Ref<Transform> meshContainer;        // the body
  Ref<Transform> leftRightContainer;   // the sideways holder inside the body
  Ref<Transform> detectNextRoadPoint;  // the probe point at the front
  LayerMask roadMask = LayerMask::Nothing();
  bool move = false;        // drives; false while stopped by a red light or at a road end
  bool left = false;        // starts at leftOffset instead of rightOffset
  float leftOffset = -0.5f;
  float rightOffset = 0.5f;  // the normal driving position
  float speed = 6.5f;
  float leftRightSpeed = 4;
  std::string curWayID;  // the lane where the spawner placed the car
  Ref<WayDetector> curWayDetector;
  Ref<WayDetector> nextWayDetector;    // the next road piece's lane, once found by the probe
  Ref<WayDetector> passedWayDetector;  // the lane driven before the current one
  MovePathInfo movePathInfo;  // world positions, nearest first
  Ref<VehicleTrapObstacleDetector> leftObstacleDetect;
  Ref<VehicleTrapObstacleDetector> rightObstacleDetect;
  Ref<VehicleTrapEndwayDetector> vehicleTrapEndwayDetector;
  bool defaultSet = false;                // placement pending
  std::vector<Ref<Collider>> seftColliders;  // the car's own colliders, which its sensors ignore
  bool showed = false;                    // seen by a camera since it was placed
  float spaceToFrontVechile = 1;          // how far ahead a car in the right sensor must be to stop this one
  bool onEndWay = false;
  bool rotBack = false;
  Ref<WayDetector> rotBackWay;  // the lane it returns on after turning
  float endWayDelayTime = 1;    // after placement or a turn-back, before a road end counts
  float curEndWayDelayTime = 0;
  // Work lists of the current lane, and its options (empty when there is none). The one straight
  // list of a junction lane is forwardInfo, so straightPathInfos stays empty; turnPathInfos holds
  // the lane's turns ahead of the body when it has three or more (no option), none otherwise.
  std::vector<MovePathInfo> straightPathInfos;
  std::vector<MovePathInfo> turnPathInfos;
  MovePathInfo forwardInfo;
  MovePathInfo leftInfo;
  MovePathInfo rightInfo;

  static constexpr float kTurnDegreesPerSecond = 180;
  static constexpr float kPointReached = 0.1f;
  static constexpr float kNextProbeLength = 0.5f;
  static constexpr size_t kProbeHitsRoom = 16;
  static constexpr int kBarriersAtRoadEnd = 2;
  static constexpr float kFacingReturnLane = 0.75f;

  // Placement, when pending and the map has been set up (otherwise it waits): the road-end state
  // and timer cleared, the body shown or hidden, curWayDetector looked up from curWayID, the body
  // put on the lane entry's pose, passedWayDetector the same lane, move on, the starting offset
  // and the path. The lanes of an earlier life (nextWayDetector, rotBackWay) are forgotten.
  void _Default();
  // Back to the spawner's pool.
  void _Deactive();
  // The road-end timer: counts the frame's duration while below endWayDelayTime.
  void _SetEndWayDelay();

  // curWayDetector becomes the first of the map's lane entries whose wayID is curWayID; with no
  // match it keeps its value. False when there is no match.
  bool _GetCurWay();
  // The holder's local position becomes (leftOffset if left, else rightOffset, 0, 0).
  void _SetLeftRightPos();
  // The path of curWayDetector. An ordinary lane (one straight list, no turn): its points ahead.
  // A lane with no straight list or several: empty. A junction lane: its straight option (the
  // straight list ending farthest ahead; only when the road piece does not have exactly three
  // lane entries or the lane has one turn), its left and right turns (by where they end), each
  // only when it has points ahead; one of them picked uniformly at random. With no option the
  // path stays empty.
  void _GetPath();
  // The points of `path` ahead of the body, in their order, sorted nearest first.
  std::vector<Vector3> _ConvertTruePath(std::span<const Vector3> path) const;
  // The point lies ahead of the body (3D).
  bool _CheckPositionIsFacing(Vector3 pos) const;
  // The horizontal facing value of `originTrans` toward checkPos (horizontal_facing.h).
  float _CheckPositionIsFacing(const Transform* originTrans, Vector3 checkPos) const;

  // Pipeline steps, in their order.
  // Two or more barriers in the road-end sensor while driving, not already at a road end or
  // turning, and at least endWayDelayTime after placement or the last turn-back: stop and choose
  // the way back.
  void _CheckEndWay();
  // While turning back: the body turns toward the return lane (at 180 degrees per second) until
  // it faces it within the 0.75 facing value; then it drives a two-point path to the lane's entry.
  void _RotBack();
  // While driving with two or more path points: the body turns toward the second one; with one
  // left, toward that one.
  void _LookFollowPath();
  // While driving, the car may go (_SecondCanMoveCheck) and the win screen is not showing over a
  // spawned driver: toward the first path point at speed, dropping it within 0.1 units; with the
  // path run out, on to nextWayDetector when it is set and differs from the current lane.
  void _MoveFollowPath();
  // While driving: swerve left while _CanMoveLeftCheck holds, else back right, at
  // leftRightSpeed, within [leftOffset, rightOffset]. A car held at the left edge by an
  // obstacle trembles there until it has passed; cars never swerve around other cars.
  void _LeftRightObstacle();
  // Whatever move is: the probe's ray (0.5 units, roadMask) finds the next road piece's lane, the
  // first hit whose lane is neither the current nor the passed one and lies on neither's piece.
  void _CheckNextRoadPart();

  // False (wait) when the car is fully at its right offset and the first car in its right sensor
  // still exists and is active and lies more than spaceToFrontVechile ahead in the holder's frame.
  bool _SecondCanMoveCheck() const;
  // The holder is right of leftOffset, the left sensor holds nothing and the right sensor holds
  // an obstacle that is not a car.
  bool _CanMoveLeftCheck() const;
  // The turn-back choice: the current lane becomes the entry of its road piece nearest to the
  // body (other than itself), the return lane the entry of the passed lane's piece nearest to the
  // current lane (other than the passed one); rotBack on. False, changing nothing, when either
  // piece has no other entry.
  bool _GetWayClosest();

  // Room in the path work lists for the largest lane, and in the probe's hit list for more road
  // colliders than a probe meets, so that no lane change allocates.
  void ReservePaths(const LaneExtent& most);

  // Authoring, when getWaydetector is set: clears it and puts the start-lane pick's choice for
  // the root (lane_pick.h) into curWayDetector (not curWayID). Nothing changes without a map or
  // a candidate.
  void _GetWayDetectorOnEditor();

 protected:
  void OnEnable() override { defaultSet = true; }
  void Update() override;
  void FixedUpdate() override;

 private:
  Transform* Body() const;
  // The body turns toward `target` at the shared heading rule, one physics step's worth.
  void TurnBodyToward(Vector3 target);
  // The win screen's object is active and a driver has been spawned.
  static bool WinScreenShowing();

  std::vector<RaycastHit> probeHits_;  // reused by the probe, so a step allocates nothing
  PointsAheadScratch pointsAhead_;      // reused while a path is built
  PathInfoSpares spareInfos_;           // the work lists' entries out of them, kept for the next lane
  std::vector<const MovePathInfo*> options_;
  HeadingTurnMemo turnMemo_;
};

}  // namespace game
