/*
 * Assembles vehicle bodies, wheels, limbs and hats from shared primitive meshes, without any
 * colliders. BuildVehicleLook puts a WheelSpin on the holder, builds the chassis with its cabin or
 * open top, and hands the wheel pivots to the WheelSpin. From then on WheelSpin compares the
 * holder's position from frame to frame and turns the pivots by the distance driven. The radius
 * given to WheelSpin must be the one the wheels are built with, or they would seem to slide.
 */
#include "content/templates/vehicle_looks.h"

#include "engine/core/object/game_object.h"
#include "engine/render/mesh/shared_primitives.h"
#include "game/foundation/authoring.h"

namespace content {

using namespace engine;
using game::authoring::Child;
using game::authoring::Paint;
using game::authoring::Shape;

namespace {

constexpr float kRadiansToDegrees = 57.2957795f;

// The material is made on the first call and then shared by the vehicles, so changing it would
// recolour the glass of them all. Tyre and Hub work the same way.
const MaterialPtr& Glass() {
  static const MaterialPtr glass = Paint("VehicleGlass", Color(0.55f, 0.72f, 0.85f, 1));
  return glass;
}
const MaterialPtr& Tyre() {
  static const MaterialPtr tyre = Paint("Tyre", Color(0.08f, 0.08f, 0.09f, 1));
  return tyre;
}
const MaterialPtr& Hub() {
  static const MaterialPtr hub = Paint("WheelHub", Color(0.75f, 0.75f, 0.78f, 1));
  return hub;
}

// A wheel: a pivot that turns about x, carrying the tyre (a cylinder along x) and a hub mark off
// the axle on its outer side, so that the turning shows.
Transform* Wheel(Transform* holder, const std::string& name, Vector3 at, float radius, float width, float outward) {
  GameObject* pivot = Child(holder, name, at);
  GameObject* tyre = Shape(pivot->transform(), "Tyre", SharedPrimitives::Cylinder(radius, width, 16), {}, Tyre());
  // The cylinder's axis is y, and 90 degrees about z lays it along x. The tilt is on the child
  // because WheelSpin overwrites the pivot's whole local rotation.
  tyre->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
  // The mark sits 0.45 of the radius above the axle, just outside the tyre's face; outward is -1
  // or 1 and picks the side.
  Shape(pivot->transform(), "Hub", SharedPrimitives::Cube({0.02f, radius * 0.5f, radius * 0.5f}), {outward * (width / 2 + 0.01f), radius * 0.45f, 0}, Hub());
  return pivot->transform();
}

// A closed cabin on the chassis, with windows all round: a car's low and set back, a van's as
// wide as the body, tall, and forward.
void AddCabin(Transform* chassis, const VehicleLook& look) {
  const float w = look.width, l = look.length, h = look.height;
  const bool van = look.shape == VehicleShape::Van;
  // A van 2.5 long gets a cabin 1.875 long centred at z = 0.25, which spans -0.6875 to 1.1875 and
  // stays inside the chassis front at 1.25.
  const float cabinH = van ? h * 1.1f : h * 0.75f, cabinL = van ? l * 0.75f : l * 0.5f, cabinZ = van ? l * 0.1f : -l * 0.08f;
  // Heights are measured from the chassis centre, so half of each height rests the cabin on the
  // chassis roof: h = 0.6 for a car gives 0.3 + 0.225 = 0.525.
  const float top = h / 2 + cabinH / 2;
  GameObject* cabin = Shape(chassis, "Cabin", SharedPrimitives::Cube({w * (van ? 1.0f : 0.86f), cabinH, cabinL}), {0, top, cabinZ}, look.paint);
  Shape(cabin->transform(), "Windscreen", SharedPrimitives::Cube({w * 0.8f, cabinH * 0.6f, 0.04f}), {0, cabinH * 0.1f, cabinL / 2 + 0.02f}, Glass());
  Shape(cabin->transform(), "RearWindow", SharedPrimitives::Cube({w * 0.75f, cabinH * 0.5f, 0.04f}), {0, cabinH * 0.15f, -cabinL / 2 - 0.02f}, Glass());
  for (float side : {-1.0f, 1.0f}) {
    Shape(cabin->transform(), side < 0 ? "WindowLeft" : "WindowRight", SharedPrimitives::Cube({0.04f, cabinH * 0.5f, cabinL * 0.8f}),
          {side * (w * (van ? 0.5f : 0.43f) + 0.02f), cabinH * 0.12f, 0}, Glass());
  }
}

}  // namespace

// Starting from the current position keeps a move made while disabled, or the initial placement,
// from counting as driven distance.
void WheelSpin::OnEnable() { last_ = transform()->position(); }

// Runs after the frame's Update calls, so it sees movement made there. Projecting the step on the
// forward axis ignores sideways shifts and gives a negative distance in reverse.
void WheelSpin::LateUpdate() {
  const Vector3 now = transform()->position();
  const float driven = Vector3::Dot(now - last_, transform()->forward());
  // Stored before the early return, so that a frame without a turn still moves the reference point
  // on.
  last_ = now;
  if (driven == 0 || radius <= 0) return;
  // Distance over radius is the angle in radians: 0.25 units on a 0.25 radius is 1 radian, about
  // 57.3 degrees.
  angle += driven / radius * kRadiansToDegrees;
  // The cast drops the fraction toward zero, so whole turns are removed and the sign stays: 725
  // becomes 5 and -370 becomes -10. This keeps the float small enough to stay precise on long
  // drives.
  if (angle >= 360 || angle <= -360) angle -= 360 * static_cast<float>(static_cast<int>(angle / 360));
  const Quaternion turn = Quaternion::Euler(angle, 0, 0);
  for (const Ref<Transform>& wheel : wheels) {
    if (wheel) wheel->SetLocalRotation(turn);
  }
}

// Call it once per holder, since each call adds another WheelSpin. The holder must be an object
// that really moves with the vehicle, because its position drives the wheels.
GameObject* BuildVehicleLook(Transform* holder, const VehicleLook& look) {
  const float w = look.width, l = look.length, h = look.height;
  auto* spin = holder->gameObject()->AddComponent<WheelSpin>();
  if (look.shape == VehicleShape::Scooter) {
    // A narrow frame on two wheels: deck, seat, front shield and handlebars.
    const float r = 0.28f;
    spin->radius = r;
    GameObject* chassis = Shape(holder, "Chassis", SharedPrimitives::Cube({w * 0.45f, h * 0.5f, l * 0.7f}), {0, r + h * 0.25f, 0}, look.paint);
    Shape(chassis->transform(), "Seat", SharedPrimitives::Cube({w * 0.4f, 0.15f, l * 0.3f}), {0, h * 0.35f, -l * 0.15f}, Paint("ScooterSeat", Color(0.12f, 0.12f, 0.12f, 1)));
    Shape(chassis->transform(), "Shield", SharedPrimitives::Cube({w * 0.5f, h * 0.9f, 0.12f}), {0, h * 0.5f, l * 0.3f}, look.paint);
    Shape(chassis->transform(), "Handlebars", SharedPrimitives::Cube({w * 0.8f, 0.06f, 0.06f}), {0, h * 0.95f, l * 0.28f}, Tyre());
    // Both scooter wheels pass 1 as the outward side, so their hub marks are on the right.
    for (const auto& [name, z] : {std::pair{"WheelFront", l * 0.36f}, std::pair{"WheelBack", -l * 0.36f}}) {
      spin->wheels.emplace_back(Wheel(holder, name, {0, r, z}, r, 0.16f, 1));
    }
    return chassis;
  }
  const float r = 0.25f;
  spin->radius = r;
  // The chassis bottom is level with the axles at y = r: a height of 0.6 covers 0.25 to 0.85.
  GameObject* chassis = Shape(holder, "Chassis", SharedPrimitives::Cube({w, h, l}), {0, r + h / 2, 0}, look.paint);
  const bool van = look.shape == VehicleShape::Van;
  if (look.openTop) {
    Shape(chassis->transform(), "Windscreen", SharedPrimitives::Cube({w * 0.8f, 0.35f, 0.05f}), {0, h / 2 + 0.17f, l * 0.15f}, Glass());
    // The box is 1.2 h high and centred at 1.1 h, so its bottom is at 0.5 h, exactly the chassis
    // roof.
    if (van) Shape(chassis->transform(), "CargoBox", SharedPrimitives::Cube({w, h * 1.2f, l * 0.4f}), {0, h * 1.1f, -l * 0.3f}, look.paint);
  } else {
    AddCabin(chassis->transform(), look);
  }
  for (float x : {-1.0f, 1.0f}) {
    for (float z : {-1.0f, 1.0f}) {
      const std::string name = std::string(z > 0 ? "WheelFront" : "WheelBack") + (x < 0 ? "Left" : "Right");
      // With a width of 1.4 the wheel centre is at 0.68, so a tyre 0.2 wide stands out 0.08 beyond
      // the body. The x sign doubles as the outward side for the hub mark.
      spin->wheels.emplace_back(Wheel(holder, name, {x * (w / 2 - 0.02f), r, z * l * 0.32f}, r, 0.2f, x));
    }
  }
  return chassis;
}

// The limbs are children of the two bones and have no joints of their own, so they move rigidly
// with the hips or the spine.
void AddLimbs(Transform* hips, Transform* spine, const MaterialPtr& sleeves, const MaterialPtr& trousers) {
  for (const auto& [name, x] : {std::pair{"LegLeft", -0.12f}, std::pair{"LegRight", 0.12f}}) {
    Shape(hips, name, SharedPrimitives::Cube({0.18f, 0.8f, 0.2f}), {x, -0.42f, 0}, trousers);
  }
  for (const auto& [name, x] : {std::pair{"ArmLeft", -0.3f}, std::pair{"ArmRight", 0.3f}}) {
    Shape(spine, name, SharedPrimitives::Cube({0.12f, 0.55f, 0.14f}), {x, 0.02f, 0}, sleeves);
  }
}

// The sizes scale with the head radius. The brim hangs near the hat's lower edge and is pushed
// toward +z, the way the face looks.
void AddHat(Transform* head, float headRadius, const MaterialPtr& material) {
  GameObject* hat = Shape(head, "Hat", SharedPrimitives::Cylinder(headRadius * 1.05f, headRadius * 0.6f, 16), {0, headRadius * 0.85f, 0}, material);
  Shape(hat->transform(), "Brim", SharedPrimitives::Cube({headRadius * 1.6f, 0.03f, headRadius * 1.2f}), {0, -headRadius * 0.28f, headRadius * 0.7f}, material);
}

}  // namespace content
