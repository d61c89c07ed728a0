/*
 * Drives a pooled traffic car through three flags: move, onEndWay and rotBack. _GetPath turns the
 * current lane into world points, _LookFollowPath steers by them and _MoveFollowPath uses them up
 * from the front; once they run out, the lane found by the front probe becomes current and a new
 * path is built. Two barriers interrupt this: the car turns on the spot, then follows a short path
 * to its return lane. Placement in Update has to come first, since the physics steps do nothing
 * while defaultSet is true.
 */
#include "game/delivery/traffic/vehicle_trap.h"

#include <algorithm>
#include <utility>

#include "game/delivery/road/follow_path.h"
#include "game/delivery/road/horizontal_facing.h"
#include "game/delivery/road/lane_pick.h"
#include "game/delivery/road/map.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/run/delivery_ui_manager.h"
#include "game/delivery/traffic/vehicle_trap_endway_detector.h"
#include "game/delivery/traffic/vehicle_trap_obstacle_detector.h"
#include "game/delivery/traffic/vehicle_traps_manager.h"
#include "game/delivery/vehicle/vehicles_manager.h"

namespace game {

namespace {

Map* SpawnedMap() {
  DeliveryMapManager* manager = DeliveryMapManager::Instance();
  return manager ? manager->spawnedMap.get() : nullptr;
}

// The entry of `lane`'s road piece other than `lane` nearest to `to`; an earlier one wins a tie.
WayDetector* NearestOtherEntry(const WayDetector* lane, Vector3 to) {
  if (!lane || !lane->roadPath) return nullptr;
  WayDetector* best = nullptr;
  float bestDistance = 0;
  for (const Ref<WayDetector>& entry : lane->roadPath->wayDetectors) {
    if (!entry || entry.get() == lane) continue;
    const float distance = Vector3::Distance(entry->transform()->position(), to);
    if (!best || distance < bestDistance) {
      best = entry.get();
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

Transform* VehicleTrap::Body() const { return meshContainer ? meshContainer.get() : transform(); }

void VehicleTrap::TurnBodyToward(Vector3 target) {
  TurnTowardHeading(*Body(), target, kTurnDegreesPerSecond * Time::fixedDeltaTime(), turnMemo_);
}

bool VehicleTrap::WinScreenShowing() {
  const DeliveryUIManager* ui = DeliveryUIManager::Instance();
  if (!ui || !ui->endGameUI || !ui->endGameUI->gameObject()->activeInHierarchy()) return false;
  const VehiclesManager* spawner = VehiclesManager::Instance();
  return spawner && spawner->spawnedPlayer;
}

void VehicleTrap::Update() {
  _Default();
  _SetEndWayDelay();
}

void VehicleTrap::FixedUpdate() {
  if (defaultSet) return;  // not placed yet: what it holds is from an earlier life
  // The road-end check precedes _RotBack, so a car that meets a road end starts turning in the
  // same step. The probe runs last, so a lane it finds can be taken from the next step on.
  _CheckEndWay();
  _RotBack();
  _LookFollowPath();
  _MoveFollowPath();
  _LeftRightObstacle();
  _CheckNextRoadPart();
}

void VehicleTrap::_Default() {
  if (!defaultSet || !SpawnedMap()) return;
  curEndWayDelayTime = 0;
  onEndWay = false;
  rotBack = false;
  // Cleared before the lane lookup, so a failed lookup is not repeated every frame; the next
  // OnEnable sets it again.
  defaultSet = false;
  // A reused car must not switch to a lane of its earlier life, across town.
  nextWayDetector = nullptr;
  rotBackWay = nullptr;
  if (meshContainer) meshContainer->gameObject()->SetActive(showMeshFromDefault);
  if (!_GetCurWay()) {
    Debug::LogWarning("Traffic car " + gameObject()->name() + ": no lane has the id \"" + curWayID + "\"; back to the pool");
    _Deactive();
    return;
  }
  const Transform* lane = curWayDetector->transform();
  // The pose has to be set before _GetPath, which keeps points ahead of the body and would
  // otherwise measure from where the earlier life ended.
  Body()->SetPositionAndRotation(lane->position(), lane->rotation());
  passedWayDetector = curWayDetector;
  move = true;
  _SetLeftRightPos();
  _GetPath();
}

void VehicleTrap::_Deactive() {
  if (VehicleTrapsManager* spawner = VehicleTrapsManager::Instance()) {
    spawner->_AddVehicleToUnused(this);
  } else {
    gameObject()->SetActive(false);
  }
}

void VehicleTrap::_SetEndWayDelay() {
  // The timer may end a little past the limit: with a delay of 1 and frames of 0.3 it stops at
  // 1.2. _CheckEndWay therefore tests for "less than", not for equality.
  if (curEndWayDelayTime < endWayDelayTime) curEndWayDelayTime += Time::deltaTime();
}

bool VehicleTrap::_GetCurWay() {
  const Map* map = SpawnedMap();
  if (!map) return false;
  for (const Ref<WayDetector>& lane : map->wayDetectors) {
    if (lane && lane->wayID == curWayID) {
      curWayDetector = lane;
      return true;
    }
  }
  return false;
}

void VehicleTrap::_SetLeftRightPos() {
  if (leftRightContainer) leftRightContainer->SetLocalPosition({left ? leftOffset : rightOffset, 0, 0});
}

bool VehicleTrap::_CheckPositionIsFacing(Vector3 pos) const { return IsPointAhead(*Body(), pos); }

float VehicleTrap::_CheckPositionIsFacing(const Transform* originTrans, Vector3 checkPos) const {
  return originTrans ? HorizontalFacingValue(*originTrans, checkPos) : 0.0f;
}

std::vector<Vector3> VehicleTrap::_ConvertTruePath(std::span<const Vector3> path) const {
  std::vector<Vector3> kept;
  PointsAheadScratch scratch;
  KeepPointsAhead(*Body(), path, kept, scratch);
  return kept;
}

// The work lists trade their vectors rather than copy them, so once they have grown a lane change
// allocates nothing.
void VehicleTrap::_GetPath() {
  forwardInfo.movePath.clear();
  leftInfo.movePath.clear();
  rightInfo.movePath.clear();
  movePathInfo.movePath.clear();
  spareInfos_.Clear(straightPathInfos);  // the lane's one straight list goes to forwardInfo
  spareInfos_.Clear(turnPathInfos);
  const WayDetector* lane = curWayDetector.get();
  if (!lane) return;
  const Transform& laneT = *lane->transform();
  auto ahead = [&](const MovePathInfo& local, std::vector<Vector3>& out) {
    KeepLanePointsAhead(*Body(), laneT, local.movePath, out, pointsAhead_);
  };
  const size_t straights = lane->straightLocalInfos.size(), turns = lane->turnLocalInfos.size();
  // movePathInfo is already cleared, so this return leaves an empty path, and _MoveFollowPath goes
  // on to the next lane once one is known.
  if (straights != 1) return;
  if (turns == 0) {
    ahead(lane->straightLocalInfos.front(), movePathInfo.movePath);
    return;
  }
  ahead(lane->straightLocalInfos.front(), forwardInfo.movePath);
  // Each turn gets an entry even when none of its points lie ahead; the two-turn cases below rely
  // on that when they index 0 and 1.
  for (const MovePathInfo& turn : lane->turnLocalInfos) ahead(turn, spareInfos_.Add(turnPathInfos).movePath);

  // Where a turn ends, across the body; a turn with no point ahead is no option. Three or more
  // turns give no turn option and stay in the work list; one or two leave it.
  auto endX = [&](const MovePathInfo& info) { return Body()->InverseTransformPoint(info.movePath.back()).x; };
  auto filled = [](const MovePathInfo& info) { return !info.movePath.empty(); };
  // A single usable turn is sorted by the sign of its own end: x of -4 makes it the left option, 0
  // or more the right one.
  if (turns == 1 || (turns == 2 && filled(turnPathInfos[0]) != filled(turnPathInfos[1]))) {
    for (MovePathInfo& turn : turnPathInfos) {
      if (filled(turn)) std::swap((endX(turn) < 0 ? leftInfo : rightInfo).movePath, turn.movePath);
    }
  } else if (turns == 2 && filled(turnPathInfos[0])) {
    // Two usable turns are compared with each other, not with zero, so ends at x 2 and 5 still
    // give one left and one right option. Equal ends make the first entry the left one.
    const size_t l = endX(turnPathInfos[1]) < endX(turnPathInfos[0]) ? 1 : 0;
    std::swap(leftInfo.movePath, turnPathInfos[l].movePath);
    std::swap(rightInfo.movePath, turnPathInfos[1 - l].movePath);
  }
  if (turns <= 2) spareInfos_.Clear(turnPathInfos);

  const bool threeWay = lane->roadPath && lane->roadPath->wayDetectors.size() == 3;
  options_.clear();
  // On a piece with three entries, a lane with two turns does not get the straight option, while a
  // lane with one turn does. With four entries and both turns usable, all three options compete.
  if ((!threeWay || turns == 1) && filled(forwardInfo)) options_.push_back(&forwardInfo);
  if (filled(leftInfo)) options_.push_back(&leftInfo);
  if (filled(rightInfo)) options_.push_back(&rightInfo);
  if (options_.empty()) return;
  const MovePathInfo* picked = options_[static_cast<size_t>(Random::Range(0, static_cast<int>(options_.size())))];
  // Copied rather than swapped, because driving erases points from movePathInfo while the option
  // lists keep the lane's full choices.
  movePathInfo.movePath.assign(picked->movePath.begin(), picked->movePath.end());
}

void VehicleTrap::ReservePaths(const LaneExtent& most) {
  const size_t points = std::max<size_t>(most.points, 2);  // the way back after a turn is two
  for (std::vector<Vector3>* path : {&movePathInfo.movePath, &forwardInfo.movePath, &leftInfo.movePath, &rightInfo.movePath}) {
    path->reserve(points);
  }
  pointsAhead_.world.reserve(points);
  pointsAhead_.distances.reserve(points);
  spareInfos_.Reserve({points, most.straights, most.turns}, straightPathInfos, turnPathInfos);
  // One straight, one left and one right option at most.
  options_.reserve(3);
  probeHits_.reserve(kProbeHitsRoom);
}

void VehicleTrap::_CheckEndWay() {
  if (!vehicleTrapEndwayDetector || vehicleTrapEndwayDetector->trafficBars.size() < static_cast<size_t>(kBarriersAtRoadEnd)) return;
  // After a turn-back the barriers can still be inside the sensor; without the delay the car would
  // stop for them again at once.
  if (!move || onEndWay || rotBack || curEndWayDelayTime < endWayDelayTime) return;
  // The stop-line sensor skips a car with onEndWay or rotBack set, so a green light cannot set
  // move again in the middle of the turn.
  onEndWay = true;
  move = false;
  if (!_GetWayClosest()) _Deactive();
}

bool VehicleTrap::_GetWayClosest() {
  const WayDetector* current = curWayDetector.get();
  // Both lanes are chosen from the old current and passed lanes before any field is written, which
  // is why a failure leaves the state intact. Right after placement the two are the same lane, so
  // both searches run over one road piece.
  WayDetector* back = NearestOtherEntry(current, Body()->position());
  WayDetector* returnLane = current ? NearestOtherEntry(passedWayDetector.get(), current->transform()->position()) : nullptr;
  if (!back || !returnLane) return false;
  curWayDetector = back;
  rotBackWay = returnLane;
  // Set to the new current lane, not the old one: the probe rejects lanes on the passed lane's
  // piece, and the return lane lies on the piece the car came from.
  passedWayDetector = back;
  rotBack = true;
  return true;
}

void VehicleTrap::_RotBack() {
  if (!rotBack || !rotBackWay) return;
  Vector3 target = rotBackWay->transform()->position();
  // Taking the body's own height keeps the turn level and the two-point path flat.
  target.y = Body()->position().y;
  TurnBodyToward(target);
  if (HorizontalFacingValue(*Body(), target) < kFacingReturnLane) return;
  rotBack = false;
  movePathInfo.movePath.clear();
  movePathInfo.movePath.push_back(Body()->position());
  movePathInfo.movePath.push_back(target);
  // Restarted when driving resumes, so the time spent turning does not use up the delay.
  curEndWayDelayTime = 0;
  move = true;
  onEndWay = false;
}

void VehicleTrap::_LookFollowPath() {
  const std::vector<Vector3>& path = movePathInfo.movePath;
  if (!move || path.empty()) return;
  // With one point left it looks at that one: the way back after a turn-back is two points, the
  // first where the body already stands, so it is gone at once, and the car would crab the rest
  // of the way with its nose across the centre line.
  Vector3 target = path.size() >= 2 ? path[1] : path[0];
  target.y = Body()->position().y;
  TurnBodyToward(target);
}

void VehicleTrap::_MoveFollowPath() {
  // Waiting here leaves move true, so the car goes on by itself once the reason has passed.
  if (!move || !_SecondCanMoveCheck() || WinScreenShowing()) return;
  std::vector<Vector3>& path = movePathInfo.movePath;
  if (!path.empty()) {
    Transform* body = Body();
    // MoveTowards stops at the point instead of overshooting it. At speed 6.5 and a step of 0.02
    // s, for example, the car covers 0.13 units.
    const Vector3 at = Vector3::MoveTowards(body->position(), path.front(), speed * Time::fixedDeltaTime());
    body->SetPosition(at);
    if (Vector3::Distance(at, path.front()) < kPointReached) path.erase(path.begin());
    // Returning even when the last point was just dropped puts the lane change in a later step.
    return;
  }
  // nextWayDetector is not cleared after use, so it then equals the current lane; the comparison
  // keeps the car from starting the same lane again.
  if (nextWayDetector && nextWayDetector.get() != curWayDetector.get()) {
    // The old lane has to be saved before it is overwritten, and _GetPath has to come last because
    // it reads curWayDetector.
    passedWayDetector = curWayDetector;
    curWayDetector = nextWayDetector;
    _GetPath();
  }
}

void VehicleTrap::_LeftRightObstacle() {
  if (!move || !leftRightContainer) return;
  Vector3 local = leftRightContainer->localPosition();
  const float step = leftRightSpeed * Time::fixedDeltaTime();
  if (_CanMoveLeftCheck()) {
    local.x -= step;
  } else if (local.x < rightOffset) {
    local.x += step;
  }
  // The clamp lands exactly on the limits, which _SecondCanMoveCheck needs to recognise the full
  // right offset. With offsets of -0.5 and 0.5, speed 4 and a 0.02 s step, each step is 0.08, so
  // the thirteenth step left would reach -0.54 and is held at -0.5. leftOffset must not exceed
  // rightOffset, as std::clamp requires ordered bounds.
  local.x = std::clamp(local.x, leftOffset, rightOffset);
  leftRightContainer->SetLocalPosition(local);
}

void VehicleTrap::_CheckNextRoadPart() {
  if (!curWayDetector || !detectNextRoadPoint) return;
  WayDetector* lane = ProbeNextLane(*detectNextRoadPoint, kNextProbeLength, roadMask, curWayDetector.get(),
                                    passedWayDetector.get(), probeHits_);
  // A miss keeps the lane found earlier, so one hit along the way is enough even if the ray meets
  // nothing when the path ends.
  if (lane) nextWayDetector = lane;
}

bool VehicleTrap::_SecondCanMoveCheck() const {
  if (!leftRightContainer || !rightObstacleDetect) return true;
  if (leftRightContainer->localPosition().x < rightOffset) return true;
  const TrapHitList& cars = rightObstacleDetect->vehicleTrapList;
  // The sensors drop gone markers at the end of the frame, so a physics step can still find a
  // pooled car in the list.
  if (cars.empty() || IsGoneMarker(cars.front())) return true;
  const float ahead = leftRightContainer->InverseTransformPoint(cars.front()->transform()->position()).z;
  // With a spacing of 1, a car 3 units ahead makes this one wait; one at 0.8, level or behind does
  // not, so cars side by side do not hold each other up.
  return !(ahead > spaceToFrontVechile);
}

bool VehicleTrap::_CanMoveLeftCheck() const {
  if (!leftRightContainer || !rightObstacleDetect) return false;
  if (!(leftRightContainer->localPosition().x > leftOffset)) return false;
  // Cars block the left side as well as obstacles do, though a car on the right is no reason to
  // swerve. A missing left sensor counts as a clear side.
  if (leftObstacleDetect && (!leftObstacleDetect->trapHitList.empty() || !leftObstacleDetect->vehicleTrapList.empty())) return false;
  return !rightObstacleDetect->trapHitList.empty();
}

void VehicleTrap::_GetWayDetectorOnEditor() {
  if (!getWaydetector) return;
  // Reset before the search, so one setting gives one attempt even when no lane is found.
  getWaydetector = false;
  const Map* map = GameObject::FindObjectOfType<Map>();
  if (WayDetector* picked = map ? PickLaneBehind(*map, *transform()) : nullptr) curWayDetector = picked;
}

}  // namespace game
