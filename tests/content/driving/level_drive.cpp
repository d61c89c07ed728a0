/*
 * Boots a level, turns scripted finger moves into input events and steers the vehicle along a
 * planned route. Sweeps are queued as horizontal moves, and LevelDrive::Step sends one per frame
 * just before the world advances. After each such step PlanFollower compares the vehicle's lane
 * with its plan, then queues a swipe, recentres the finger or plans again. DriveByPlan repeats
 * this until the level is won, the follower gives up or the frames run out.
 */
#include "tests/content/driving/level_drive.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/content.h"
#include "content/run_summary.h"
#include "engine/physics/box_collider.h"
#include "game/delivery/following/delivery_movement.h"
#include "game/delivery/following/movement_driver.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/run/delivery_ui_manager.h"
#include "game/delivery/triggers/end_road_go.h"
#include "game/delivery/triggers/get_package_go.h"
#include "game/delivery/triggers/give_package_go.h"
#include "game/delivery/vehicle/vehicles_manager.h"
#include "game/levels/flow/level_controller.h"
#include "game/puzzles/shared/puzzle_ui.h"

namespace content::driving {

namespace {

using engine::Vector3;

constexpr float kFingerHome = 540;  // the middle of the 1080-pixel-wide test screen
constexpr float kRecentreStep = 10;

MarkerBox BoxOf(const engine::Component& marker) {
  const engine::Transform* t = marker.transform();
  MarkerBox box{marker.gameObject()->name(), t->position(), t->rotation(), {1, 1, 1}};
  // A marker without a box collider keeps the unit size set above.
  if (const auto* collider = marker.GetComponent<engine::BoxCollider>()) box.size = collider->size();
  return box;
}

// The pick-ups and customers in serving order: each pick-up before its customer.
template <class Visit>
void InServingOrder(const game::MapDetail& detail, Visit visit) {
  const std::vector<game::GetPackageGO*> pickUps = detail.GetComponentsInChildren<game::GetPackageGO>();
  const size_t pairs = std::max(pickUps.size(), detail.givePackageGOs.size());
  // Lists of unequal length are allowed: two pick-ups and three customers are visited as P0, C0,
  // P1, C1, C2. Each visit passes exactly one non-null pointer, which the callers use to tell the
  // two kinds apart.
  for (size_t i = 0; i < pairs; ++i) {
    if (i < pickUps.size()) visit(static_cast<const game::GetPackageGO*>(pickUps[i]), nullptr);
    if (i < detail.givePackageGOs.size() && detail.givePackageGOs[i]) visit(nullptr, detail.givePackageGOs[i].get());
  }
}

}  // namespace

LevelDrive::LevelDrive(int level) : level_(level) {
  RegisterContent(tw_.world());
  StartGame(tw_.world(), level);
  game::LevelController* flow = game::LevelController::Instance();
  // The accessors below dereference the spawned vehicle and map unchecked, so loading has to
  // finish before they are used.
  tw_.RunUntil([&] { return !flow->isloading; }, 300);
  tw_.Step(3);
}

game::DeliveryMovement& LevelDrive::follower() const {
  return *game::VehiclesManager::Instance()->spawnedVehicle->GetComponent<game::DeliveryMovement>();
}
game::MovementDriver& LevelDrive::input() const { return *game::MovementDriver::Instance(); }
game::DeliveryController& LevelDrive::run() const { return *game::DeliveryController::Instance(); }
const game::MapDetail& LevelDrive::detail() const {
  return *game::DeliveryMapManager::Instance()->spawnedMap->spawnedMapDetail;
}

std::vector<MarkerBox> LevelDrive::Targets() const {
  std::vector<MarkerBox> targets;
  InServingOrder(detail(), [&](const game::GetPackageGO* pickUp, const game::GivePackageGO* customer) {
    targets.push_back(pickUp ? BoxOf(*pickUp) : BoxOf(*customer));
  });
  return targets;
}

MarkerBox LevelDrive::End() const { return BoxOf(*detail().endRoadGO); }

RouteMap LevelDrive::Routes() const {
  const game::Map& map = *game::DeliveryMapManager::Instance()->spawnedMap;
  return RouteMap(maps::LanePaths(map), Targets(), End(), map.startWayDetector.get());
}

int LevelDrive::TargetsServed() const {
  int served = 0;
  bool inOrder = true;
  InServingOrder(detail(), [&](const game::GetPackageGO* pickUp, const game::GivePackageGO* customer) {
    // Once one target is unserved, inOrder stays false for the rest: flags true, false, true count
    // as 1, not 2.
    inOrder = inOrder && (pickUp ? pickUp->get : customer->give);
    served += inOrder;
  });
  return served;
}

void LevelDrive::FingerDown() {
  // Stamped with the coming frame's number, so the event belongs to the frame the next step runs.
  // The finger lands where it was last left, not at the middle.
  tw_.input().Down(engine::Time::frameCount() + 1, 0, finger_);
  fingerDown_ = true;
}

void LevelDrive::FingerUp() {
  tw_.input().Up(engine::Time::frameCount() + 1, 0, finger_);
  fingerDown_ = false;
  // Step only consumes moves while the finger is down, so leftovers would keep swiping() true and
  // replay at the next press.
  moves_.clear();
}

void LevelDrive::Swipe(bool left) {
  // Four moves of 30 pixels make 120 in all: a left swipe from 540 ends at 420.
  for (int i = 0; i < kSwipeFrames; ++i) moves_.push_back(left ? -kSwipeStep : kSwipeStep);
}

bool LevelDrive::swiping() const { return !moves_.empty(); }

void LevelDrive::Recentre() {
  // Works from the finger's present position and ignores moves already queued, so call it with an
  // empty queue. From 565 it queues -10, -10 and -5; within half a pixel of the middle it queues
  // nothing.
  for (float x = finger_.x; std::fabs(x - kFingerHome) > 0.5f;) {
    const float move = std::clamp(kFingerHome - x, -kRecentreStep, kRecentreStep);
    moves_.push_back(move);
    x += move;
  }
}

void LevelDrive::Step() {
  if (fingerDown_ && !moves_.empty()) {
    finger_.x += moves_.front();
    moves_.erase(moves_.begin());
    tw_.input().Move(engine::Time::frameCount() + 1, 0, finger_);
  }
  tw_.Step();
}

bool LevelDrive::OfferOpen() const {
  const game::DeliveryUIManager* ui = game::DeliveryUIManager::Instance();
  const auto* offer = ui ? dynamic_cast<const game::PuzzleUI*>(ui->puzzleUI.get()) : nullptr;
  return offer && offer->popup && offer->popup->activeInHierarchy();
}

void LevelDrive::CloseOffer() {
  if (auto* offer = dynamic_cast<game::PuzzleUI*>(game::DeliveryUIManager::Instance()->puzzleUI.get())) offer->_CloseButton();
}

bool LevelDrive::Won() const { return ReachedEndOfRoad(); }

std::string LevelDrive::Summary() { return RunSummary(tw_.world()); }

PlanFollower::PlanFollower(LevelDrive& drive, const RouteMap& routes, std::function<int()> met, std::function<bool()> onOffer)
    : drive_(drive), routes_(routes), met_(std::move(met)), onOffer_(std::move(onOffer)), lane_(drive.follower().curWayDetector.get()) {
  // The drive and the route map are held by reference and must outlive the follower.
  plan_ = routes_.Plan(lane_, met_());
}

bool PlanFollower::Step() {
  drive_.Step();
  if (drive_.OfferOpen()) {
    // Returning here leaves lane_ untouched, so a lane change during the offer is still noticed by
    // a later step.
    if (onOffer_) return onOffer_();
    drive_.CloseOffer();
    return true;
  }
  game::DeliveryMovement& follower = drive_.follower();
  if (follower.curWayDetector.get() != lane_) {
    lane_ = follower.curWayDetector.get();
    // With a plan of A, B, C and the vehicle leaving A, entering B just advances the index;
    // entering any other lane replans from there and restarts at 0.
    if (at_ + 1 < plan_.size() && plan_[at_ + 1]->lane == lane_) {
      ++at_;
    } else {
      plan_ = routes_.Plan(lane_, met_());
      at_ = 0;
      if (plan_.empty()) return false;
    }
  }
  // Waiting for the queue to drain keeps a sweep or a recentring from being queued twice.
  if (drive_.swiping()) return true;
  if (lane_ && lane_->turnLocalInfos.empty()) drive_.Recentre();
  if (plan_.empty() || plan_[at_]->lane != lane_) return true;
  const game::WayEnum way = plan_[at_]->way;
  // Checked again every frame after a sweep ends, so a swipe that did not select the way is
  // repeated while the choice is still open.
  if (way != game::WayEnum::straight && follower.canSelectWay && follower.waySelected != way) {
    drive_.Swipe(way == game::WayEnum::turnLeft);
  }
  return true;
}

PlannedDrive DriveByPlan(LevelDrive& drive, float maxSeconds, PlanHooks hooks) {
  PlannedDrive result;
  const RouteMap routes = drive.Routes();
  // Only onOffer is moved out of hooks; beforeFrame is still used in the loop.
  PlanFollower follow(drive, routes, [&] { return drive.TargetsServed(); }, std::move(hooks.onOffer));
  result.planned = !follow.plan().empty();
  result.route = routes.Describe(follow.plan());
  result.customers = static_cast<int>(drive.detail().givePackageGOs.size());
  if (!result.planned) return result;

  drive.FingerDown();
  // At 60 frames a second the default 240 seconds allow 14400 frames.
  const int frames = static_cast<int>(maxSeconds * 60);
  for (int frame = 0; frame < frames && !drive.Won(); ++frame) {
    if (hooks.beforeFrame) hooks.beforeFrame();
    if (!follow.Step()) break;
  }
  // Read however the loop ended, so a drive that gave up still reports its crashes, deliveries and
  // time.
  result.won = drive.Won();
  result.crashes = drive.run().crashCount;
  result.delivered = drive.run().deliveryDoneCount;
  result.seconds = drive.run().playTime;
  return result;
}

}  // namespace content::driving
