#pragma once
#include "game/base/game_namespace.h"
#include "game/delivery/following/delivery_movement.h"

namespace game {

// On a trigger collider of the vehicle: a lane entry whose collider enters it and that passes
// the follower's next-lane test becomes the follower's next lane. A second way, beside the
// follower's forward probe, of finding the next road piece.
class VehicleNextRoadPartDetector : public Behaviour {
 public:
  Ref<DeliveryMovement> deliveryMovement;

  void OnTriggerEnter(Collider* other) override;
};

}  // namespace game
