/*
 * Passes a lane that enters the vehicle's trigger to the follower, which moves on to it once its
 * path has run out.
 */
#include "game/delivery/following/vehicle_next_road_part_detector.h"

#include "engine/physics/collider.h"
#include "game/delivery/road/road_path.h"

namespace game {

void VehicleNextRoadPartDetector::OnTriggerEnter(Collider* other) {
  DeliveryMovement* follower = deliveryMovement.get();
  if (!follower || !follower->curWayDetector || !other) return;
  WayDetector* lane = other->GetComponent<WayDetector>();
  // A collider without a WayDetector gives null, and lane is read below, so this test has to
  // refuse null.
  if (!follower->_IsNextWay(lane)) return;
  follower->nextWayDetector = lane;
  const RoadPath* road = lane->roadPath.get();
  Debug::LogJoined({"Set next road part = ", road ? std::string_view(road->gameObject()->name()) : std::string_view()});
}

}  // namespace game
