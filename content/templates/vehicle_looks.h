#pragma once
#include <string>
#include <vector>

#include "engine/core/object/behaviour.h"
#include "engine/core/object/ref.h"
#include "engine/core/object/transform.h"
#include "engine/render/material/material.h"

namespace content {

// Turns a vehicle's wheels by the distance its object travels along its own forward axis, so
// they roll forward and back with it and stand still while it waits.
class WheelSpin : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> wheels;  // each turns about its local x axis
  float radius = 0.25f;
  float angle = 0;  // degrees turned so far

 protected:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  engine::Vector3 last_;
};

// The shapes a vehicle's look is built of. Only renderers: the caller keeps the colliders.
enum class VehicleShape { Car, Van, Scooter };

struct VehicleLook {
  VehicleShape shape = VehicleShape::Car;
  float width = 1.4f;
  float length = 2.4f;
  float height = 0.6f;  // of the lower body
  engine::MaterialPtr paint;
  bool openTop = false;  // a driver shows: a windscreen before the seat instead of a closed cabin
};

// Builds the look below `holder`, its front toward +z and its wheels on y = 0: a painted lower
// body named "Chassis" (centred above the wheels), a cabin with windows (a car's low and set
// back, a van's tall and forward; open-topped, a windscreen before the seat and a van's cargo box
// behind it; a scooter has a seat, a front shield and handlebars instead),
// and wheels with hub marks that a WheelSpin on the holder turns. Returns the chassis.
engine::GameObject* BuildVehicleLook(engine::Transform* holder, const VehicleLook& look);

// A person's limbs, for the two body parts that carry them (the ragdoll's bones): two legs
// hanging from the hips, two arms at the shoulders of the spine.
void AddLimbs(engine::Transform* hips, engine::Transform* spine, const engine::MaterialPtr& sleeves, const engine::MaterialPtr& trousers);
// A hat with a brim on a head of the given radius.
void AddHat(engine::Transform* head, float headRadius, const engine::MaterialPtr& material);

}  // namespace content
