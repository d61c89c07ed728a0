/*
 * Moves the vehicle's root along movePathInfo.movePath, a list that is used up from the front.
 * _GetPath fills it from curWayDetector, _MoveFollowPath eats it, and when it is empty the lane in
 * nextWayDetector becomes current and _GetPath runs again. The spawn, the crash return, the start
 * reset and the puzzle restore feed the same loop by setting the lanes and rebuilding. _GetPath
 * keeps the points ahead of the root as it stands, so the root has to be in its new pose before
 * the call.
 */
#include "game/delivery/following/delivery_movement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/delivery/following/movement_driver.h"
#include "game/delivery/road/follow_path.h"
#include "game/delivery/road/spline_point_tools.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/sounds/delivery_sound.h"
#include "game/delivery/vehicle/vehicle_animations_controller.h"
#include "game/delivery/vehicle/vehicle_player_animations_controller.h"
#include "game/delivery/vehicle/vehicles_manager.h"

namespace game {

WayDetector* DeliveryMovement::StartLane() {
  DeliveryMapManager* manager = DeliveryMapManager::Instance();
  return manager && manager->spawnedMap ? manager->spawnedMap->startWayDetector.get() : nullptr;
}

void DeliveryMovement::_SpawnSet() {
  if (vehicleAnimControl) vehicleAnimControl->_SetRagdoll(false);
  curWayDetector = StartLane();
  // Equal current and checkpoint lanes keep _CheckOnStartWay idle, so its countdown cannot begin
  // before the first lane change.
  checkPointWayDetector = curWayDetector;
  if (meshContainer) meshContainer->SetLocalPosition({kSpawnBodyOffset, 0, 0});
  if (MovementDriver* input = MovementDriver::Instance()) input->canMove = true;
  curTimeToBackCheckPoint = 0;
  curOnStratWayDelay = onStratWayDelay;
  if (const DeliveryMapManager* manager = DeliveryMapManager::Instance(); manager && manager->spawnedMap) {
    ReservePaths(LargestLane(manager->spawnedMap->wayDetectors));
  }
  // Built for the start lane first; _LoadPuzzleData rebuilds it only when a saved lane matches, so
  // without one this path stays in use.
  _GetPath();
  _LoadPuzzleData();
}

void DeliveryMovement::_LoadPuzzleData() {
  DeliveryController* controller = DeliveryController::Instance();
  if (!controller || !controller->deliveryDataTransferObj) return;
  const DeliveryDataTransferObj& record = *controller->deliveryDataTransferObj;
  if (record.puzzleID.empty()) return;
  transform()->SetPosition(record.lastPos);
  transform()->SetLocalPosition(record.lastLeftRightPos);  // the later assignment decides
  transform()->SetRotation(record.lastRotation);
  DeliveryMapManager* manager = DeliveryMapManager::Instance();
  if (!manager || !manager->spawnedMap) return;
  for (const Ref<WayDetector>& lane : manager->spawnedMap->wayDetectors) {
    if (!lane || lane->wayID != record.lastWayID) continue;
    movePathInfo.movePath.clear();
    // A next lane left from before the restore would be entered as soon as the new path ran out.
    nextWayDetector = nullptr;
    curWayDetector = lane;
    checkPointWayDetector = lane;
    _GetPath();
    return;
  }
}

void DeliveryMovement::_SetPuzzleData() {
  DeliveryController* controller = DeliveryController::Instance();
  if (!controller || !controller->deliveryDataTransferObj) return;
  DeliveryDataTransferObj& record = *controller->deliveryDataTransferObj;
  record.lastPos = transform()->position();
  record.lastLeftRightPos = transform()->localPosition();
  record.lastRotation = transform()->rotation();
  record.lastWayID = curWayDetector ? curWayDetector->wayID : std::string();
}

// The resets come first so that turning and driving already use the rebuilt path. Both road probes
// come last, from the pose just reached; what they find, nextWayDetector and canSelectWay, is used
// by the driving and the swipes of the following step.
void DeliveryMovement::FixedUpdate() {
  _CheckOnStartWay();
  _BackToCheckPoint();
  _LookFollowPath();
  _MoveFollowPath();
  _MoveLeftRight();
  _CheckNextRoadPart();
  _CheckTurnRoadPart();
}

void DeliveryMovement::PlaceOn(const WayDetector* lane) {
  if (lane) transform()->SetPositionAndRotation(lane->transform()->position(), lane->transform()->rotation());
}

void DeliveryMovement::_CheckOnStartWay() {
  WayDetector* start = StartLane();
  if (!start || !curWayDetector || !checkPointWayDetector || curWayDetector.get() == checkPointWayDetector.get()) return;
  if (curWayDetector->roadPath.get() != start->roadPath.get()) return;
  if (curOnStratWayDelay < 0) return;
  // The count falls only on steps spent on the start piece after a lane change. With a delay of 1
  // and a step of 0.02 seconds it goes below zero after about 50 steps.
  curOnStratWayDelay -= Time::fixedDeltaTime();
  if (curOnStratWayDelay >= 0) return;
  curOnStratWayDelay = onStratWayDelay;
  curWayDetector = start;
  checkPointWayDetector = curWayDetector;
  PlaceOn(start);
  _GetPath();
  Debug::Log("Back to start way reset");
}

void DeliveryMovement::_BackToCheckPoint() {
  MovementDriver* input = MovementDriver::Instance();
  if (!input) return;
  if (input->crashDir != 0 && curTimeToBackCheckPoint <= timeToBackCheckPoint) {
    curTimeToBackCheckPoint += Time::fixedDeltaTime();
  }
  if (curTimeToBackCheckPoint <= timeToBackCheckPoint) return;
  input->crashDir = 0;
  curTimeToBackCheckPoint = 0;
  if (vehicleAnimControl) vehicleAnimControl->_SetRagdoll(false);
  VehiclesManager* spawner = VehiclesManager::Instance();
  if (Player* driver = spawner ? spawner->spawnedPlayer.get() : nullptr; driver && playerContainer) {
    // _SetCrash moved the driver out to the vehicle's parent. Going back to the seat comes first,
    // because the local scale, position and rotation set next are relative to the new parent.
    Transform* t = driver->transform();
    t->SetParent(playerContainer.get());
    t->SetLocalScale(Vector3::one());
    t->SetLocalPosition(Vector3::zero());
    t->SetLocalRotation(Quaternion::identity());
    if (auto* look = driver->GetComponent<VehiclePlayerAnimationsController>()) look->_SetRagdoll(false);
  }
  // A screen covering the run keeps it stopped; it reopens the gate itself when it goes.
  if (input->enabled() && !input->_IsRunHeld()) input->canMove = true;
  // Forgets the lane found before the crash; it may not follow the checkpoint lane, and
  // _MoveFollowPath would enter it at the end of the path.
  nextWayDetector = nullptr;
  curWayDetector = checkPointWayDetector;
  PlaceOn(curWayDetector.get());
  _GetPath();
}

void DeliveryMovement::_LookFollowPath() {
  const std::vector<Vector3>& path = movePathInfo.movePath;
  // Aims at path[1], the point after the one being driven to, so the vehicle begins a bend early;
  // with a single point left the heading stays. At 0.02 seconds a step the turn allowance is 180 *
  // 0.02 = 3.6 degrees.
  if (path.size() >= 2) TurnTowardHeading(*transform(), path[1], kTurnDegreesPerSecond * Time::fixedDeltaTime(), turnMemo_);
}

void DeliveryMovement::_MoveFollowPath() {
  MovementDriver* input = MovementDriver::Instance();
  if (!input || !input->canMove) return;
  std::vector<Vector3>& path = movePathInfo.movePath;
  if (!path.empty()) {
    if (DeliverySound* sound = DeliverySound::Instance()) sound->m_Start.Raise();
    // At speed 10, half throttle and a 0.02 second step this is 10 * 0.5 * 0.02 = 0.1 units.
    const float step = speed * input->_GetSpeedValue() * Time::fixedDeltaTime();
    const Vector3 at = Vector3::MoveTowards(transform()->position(), path.front(), step);
    transform()->SetPosition(at);
    if (Vector3::Distance(at, path.front()) < kPointReached) path.erase(path.begin());
    return;
  }
  // After a lane change nextWayDetector still names the lane just entered. Without the comparison
  // that lane would be entered again when its path ran out, and the checkpoint would become the
  // current lane. With no new lane found the vehicle waits here.
  if (nextWayDetector && nextWayDetector.get() != curWayDetector.get()) {
    checkPointWayDetector = curWayDetector;
    curWayDetector = nextWayDetector;
    _GetPath();
  }
}

void DeliveryMovement::_MoveLeftRight() {
  MovementDriver* input = MovementDriver::Instance();
  if (!input || !input->canMove || Input::touchCount() == 0) return;
  const Touch& touch = Input::GetTouch(0);
  if (touch.phase == TouchPhase::Began) lastTouchPos = {touch.position.x, kTouchY};
  if (touch.phase != TouchPhase::Moved) return;
  const float moved = touch.deltaPosition.x;
  if (meshContainer) {
    Vector3 local = meshContainer->localPosition();
    // A 10 pixel drag gives 10 * 0.2 * 0.02 = 0.04 units at a 0.02 second step. Only the body
    // shifts; the root stays on the path.
    local.x = std::clamp(local.x + moved * kBodyDragPerPixel * Time::fixedDeltaTime(), minX, maxX);
    meshContainer->SetLocalPosition(local);
  }
  // On a screen 1080 pixels wide a swipe needs more than 43.2 pixels. The distance is counted from
  // lastTouchPos, while the side comes from the latest movement alone.
  const float threshold = kSwipeOfWidth * static_cast<float>(Screen::width());
  auto swiped = [&] { return std::fabs(touch.position.x - lastTouchPos.x) > threshold; };
  if (moved < 0 && swiped()) {
    // Restarts the measurement even if _SelectWay refuses, so the next attempt needs a full swipe
    // again.
    lastTouchPos = {touch.position.x, kTouchY};
    _SelectWay(true);
  }
  if (moved > 0 && swiped()) {
    lastTouchPos = {touch.position.x, kTouchY};
    _SelectWay(false);
  }
}

bool DeliveryMovement::_IsNextWay(const WayDetector* lane) const {
  return IsNextLane(lane, curWayDetector.get(), checkPointWayDetector.get());
}

void DeliveryMovement::_CheckNextRoadPart() {
  if (!curWayDetector || !detectNextRoadPoint) return;
  WayDetector* lane = ProbeNextLane(*detectNextRoadPoint, kNextProbeLength, roadMask, curWayDetector.get(),
                                    checkPointWayDetector.get(), probeHits_);
  // A probe that finds nothing leaves the earlier find in place, so a lane seen once is still
  // known when the path runs out.
  if (lane) nextWayDetector = lane;
}

void DeliveryMovement::_SetCrash(const Transform* causedTarget) {
  MovementDriver* input = MovementDriver::Instance();
  if (!input || !causedTarget) return;
  // Remembers whether a crash was already running. A further hit then counts and may change the
  // side, but leaves the timer alone, so it cannot put off the return.
  const int before = input->crashDir;
  const Vector3 local = transform()->InverseTransformPoint(causedTarget->position());
  // Ahead wins over sideways: a cause at local (2, 0, 1) gives 1, while (2, 0, -1) gives 2.
  if (local.z > 0) {
    input->crashDir = 1;
  } else if (local.x > 0) {
    input->crashDir = 2;
  } else if (local.x < 0) {
    input->crashDir = 3;
  }
  if (input->crashDir == 0) return;
  // A leftover count must never shorten the wait of a crash that begins now.
  if (before == 0) curTimeToBackCheckPoint = 0;
  if (vehicleAnimControl) vehicleAnimControl->_SetRagdoll(true);
  VehiclesManager* spawner = VehiclesManager::Instance();
  if (Player* driver = spawner ? spawner->spawnedPlayer.get() : nullptr) {
    driver->transform()->SetParent(transform()->parent(), true);
  }
  input->canMove = false;
  if (DeliveryController* controller = DeliveryController::Instance()) ++controller->crashCount;
}

bool DeliveryMovement::_CheckPositionIsFacing(Vector3 pos) const { return IsPointAhead(*transform(), pos); }

std::vector<Vector3> DeliveryMovement::_ConvertTruePath(std::span<const Vector3> path) const {
  std::vector<Vector3> kept;
  PointsAheadScratch scratch;
  KeepPointsAhead(*transform(), path, kept, scratch);
  return kept;
}

std::vector<Vector3> DeliveryMovement::_ConvertTruePath(const BezierSpline* spline) const {
  if (!spline) return {};
  const std::string& name = spline->gameObject()->name();
  const int count = SplinePointTools::GetPointNum(spline, kSplineSampleSpacing);
  std::vector<Vector3> samples = SplinePointTools::GetPointsOnSpline(spline, count);
  Debug::Log("bezierPoints" + name + " count = " + std::to_string(count));
  std::vector<Vector3> kept = _ConvertTruePath(samples);
  Debug::Log("bezier convert" + name + " count = " + std::to_string(kept.size()));
  return kept;
}

void DeliveryMovement::ReservePaths(const LaneExtent& most) {
  for (std::vector<Vector3>* path : {&movePathInfo.movePath, &forwardInfo.movePath, &leftInfo.movePath, &rightInfo.movePath}) {
    path->reserve(most.points);
  }
  pointsAhead_.world.reserve(most.points);
  pointsAhead_.distances.reserve(most.points);
  spareInfos_.Reserve(most, straightPathInfos, turnPathInfos);
}

void DeliveryMovement::_GetPath() {
  // Cleared before any return, so a missing lane leaves no old path. The empty branches matter
  // too: right after a change to a lane without turns, canSelectWay still holds the previous
  // step's answer, and it is their emptiness that makes _SelectWay refuse a swipe.
  forwardInfo.movePath.clear();
  leftInfo.movePath.clear();
  rightInfo.movePath.clear();
  movePathInfo.movePath.clear();
  const WayDetector* lane = curWayDetector.get();
  if (!lane || lane->straightLocalInfos.size() != 1) return;
  const Transform* laneT = lane->transform();
  if (lane->turnLocalInfos.empty()) {
    KeepLanePointsAhead(*transform(), *laneT, lane->straightLocalInfos.front().movePath, movePathInfo.movePath, pointsAhead_);
    return;
  }

  spareInfos_.Clear(straightPathInfos);
  spareInfos_.Clear(turnPathInfos);
  for (const MovePathInfo& info : lane->straightLocalInfos) {
    KeepLanePointsAhead(*transform(), *laneT, info.movePath, spareInfos_.Add(straightPathInfos).movePath, pointsAhead_);
  }
  for (const MovePathInfo& info : lane->turnLocalInfos) {
    KeepLanePointsAhead(*transform(), *laneT, info.movePath, spareInfos_.Add(turnPathInfos).movePath, pointsAhead_);
  }
  // Where a path ends, in the vehicle's frame; a path with no point ahead is no branch.
  auto end = [&](const MovePathInfo& info) { return transform()->InverseTransformPoint(info.movePath.back()); };

  int forward = -1;
  for (int i = 0; i < static_cast<int>(straightPathInfos.size()); ++i) {
    const MovePathInfo& info = straightPathInfos[static_cast<size_t>(i)];
    // The emptiness test must stand first, since end() reads back(), which is undefined on an
    // empty vector. The path ending farthest ahead wins; a tie keeps the earlier one.
    if (!info.movePath.empty() && (forward < 0 || end(info).z > end(straightPathInfos[static_cast<size_t>(forward)]).z)) forward = i;
  }
  if (forward >= 0) {
    forwardInfo.movePath = straightPathInfos[static_cast<size_t>(forward)].movePath;
    spareInfos_.Remove(straightPathInfos, static_cast<size_t>(forward));
  }

  // Three or more turn lists give no branch, counted before those with no point ahead drop out.
  if (turnPathInfos.size() <= 2) {
    size_t branches[2];
    size_t count = 0;
    for (size_t i = 0; i < turnPathInfos.size(); ++i) {
      if (!turnPathInfos[i].movePath.empty()) branches[count++] = i;
    }
    if (count == 1) {
      // A lone branch is judged by the side its end lies on; an x of exactly 0 counts as right.
      const MovePathInfo& turn = turnPathInfos[branches[0]];
      (end(turn).x < 0 ? leftInfo : rightInfo).movePath = turn.movePath;
    } else if (count == 2) {
      // Two branches are judged against each other, not against the vehicle: ends at x = 4 and x =
      // 9 make the first left and the second right, though both lie to the right.
      size_t l = branches[0], r = branches[1];
      if (end(turnPathInfos[r]).x < end(turnPathInfos[l]).x) std::swap(l, r);
      leftInfo.movePath = turnPathInfos[l].movePath;
      rightInfo.movePath = turnPathInfos[r].movePath;
      // The higher index goes first. Removing index 0 first would leave one entry, and index 1
      // would be out of range.
      spareInfos_.Remove(turnPathInfos, std::max(l, r));
      spareInfos_.Remove(turnPathInfos, std::min(l, r));
    }
  }
  movePathInfo.movePath = forwardInfo.movePath;
  waySelected = WayEnum::straight;
}

void DeliveryMovement::_SelectWay(bool left) {
  if (!canSelectWay) return;
  const MovePathInfo& branch = left ? leftInfo : rightInfo;
  const WayEnum way = left ? WayEnum::turnLeft : WayEnum::turnRight;
  if (branch.movePath.empty() || waySelected == way) return;
  // A branch whose end the vehicle has turned away from would leave it a path that stops short of
  // the next piece (or none), and the vehicle would stand in the junction for good.
  if (!_CheckPositionIsFacing(branch.movePath.back())) return;
  waySelected = way;
  // Filtered again because the vehicle has driven on since _GetPath stored the branch. The stored
  // branch stays whole, so a swipe the other way can still replace this choice.
  KeepPointsAhead(*transform(), branch.movePath, movePathInfo.movePath, pointsAhead_);
}

void DeliveryMovement::_CheckTurnRoadPart() {
  if (!curWayDetector) return;
  if (!detectNextRoadPoint) {
    canSelectWay = false;
    return;
  }
  const Vector3 origin = detectNextRoadPoint->position() + Vector3::up() * kProbeRise;
  const Vector3 down = -detectNextRoadPoint->up();
  bool inZone = false;
  Physics::RaycastNonAlloc(origin, down, probeHits_, kProbeLength, roadMask);
  for (const RaycastHit& hit : probeHits_) {
    Debug::DrawRay(origin, down * hit.distance, Color::blue());
    const Collider* collider = hit.collider();
    const WayDetector* lane = collider ? collider->GetComponent<WayDetector>() : nullptr;
    // Every hit is looked at, not just the first, so another collider lying over the lane does not
    // hide the zone.
    if (lane && lane == curWayDetector.get() && !lane->turnLocalInfos.empty()) inZone = true;
  }
  canSelectWay = inZone;
}

}  // namespace game
