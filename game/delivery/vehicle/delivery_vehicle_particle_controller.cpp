/*
 * Mirrors the touch input's move flag in the exhaust smoke and the skid trails, acting on a change
 * rather than every frame.
 */
#include "game/delivery/vehicle/delivery_vehicle_particle_controller.h"

#include "game/delivery/following/movement_driver.h"

namespace game {

void DeliveryVehicleParticleController::_Default() {
  // If the input is already moving, the next Update sees a difference and sets both smoke and
  // trails.
  move = false;
  SetSmoke();
}

void DeliveryVehicleParticleController::Update() {
  MovementDriver* input = MovementDriver::Instance();
  if (!input || input->move == move) return;
  move = input->move;
  SetSmoke();
  SetSkids();
}

void DeliveryVehicleParticleController::SetSmoke() {
  ParticleSystem* on = move ? moveSmoke.get() : idleSmoke.get();
  ParticleSystem* off = move ? idleSmoke.get() : moveSmoke.get();
  if (off) off->Stop();
  if (on) on->Play();
}

void DeliveryVehicleParticleController::SetSkids() {
  for (const Ref<TrailRenderer>& skid : skidMarks) {
    if (skid) skid->SetEmitting(!move);
  }
}

}  // namespace game
