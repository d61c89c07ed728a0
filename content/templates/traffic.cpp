/*
 * Builds the road users of the delivery scene from primitives and registers a template for each
 * car spec, the pedestrian and the duck. A car is a chain of root, Body and Holder: the trap
 * component on the root moves along the road, and the Holder carries the look, marker and sensors
 * so that they shift sideways together. The sensors and the visibility checker point back to the
 * car, and the car keeps pointers to its sensors and their colliders. The walkers keep their
 * trigger and animator on a Body child, and the pedestrian adds two jointed bones that must exist
 * before its rigid bodies are collected.
 */
#include "content/templates/traffic.h"

#include <memory>

#include "content/templates/vehicle_looks.h"
#include "content/templates/vehicles.h"
#include "engine/anim/animator.h"
#include "engine/physics/character_joint.h"
#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "game/delivery/traffic/road_pass/road_pass_duck_trap.h"
#include "game/delivery/traffic/road_pass/road_pass_duck_trap_hit.h"
#include "game/delivery/traffic/road_pass/road_pass_trap.h"
#include "game/delivery/traffic/road_pass/road_pass_trap_anim_control.h"
#include "game/delivery/traffic/vehicle_trap.h"
#include "game/delivery/traffic/vehicle_trap_endway_detector.h"
#include "game/delivery/traffic/vehicle_trap_obstacle_detector.h"
#include "game/delivery/traffic/vehicle_trap_trafic_light_detect.h"
#include "game/delivery/traffic/vehicle_trap_visible_checker.h"
#include "game/delivery/triggers/trap_hit.h"
#include "game/foundation/authoring.h"

namespace content {

using namespace engine;

namespace {

using game::authoring::Box;
using game::authoring::Child;
using game::authoring::KinematicBody;
using game::authoring::Paint;
using game::authoring::Shape;

// The controller has one state and no transitions, so \"Move\" changes no state here; it is
// declared so that the walkers' scripts have the parameter to set.
AnimatorControllerPtr MoveController(const std::string& name) {
  auto controller = std::make_shared<AnimatorController>(name);
  controller->AddBool("Move");
  controller->AddState("Idle");
  return controller;
}

// The car's looks in the holder; the painted body carries the visibility checker.
void CarModel(Transform* holder, const TrafficCarSpec& spec, game::VehicleTrap* car) {
  VehicleLook look;
  look.shape = spec.van ? VehicleShape::Van : VehicleShape::Car;
  look.width = spec.width;
  look.length = spec.length;
  look.height = spec.height;
  look.paint = Paint(std::string("Traffic_") + spec.vehicleID, Color(spec.r, spec.g, spec.b, 1));
  GameObject* model = BuildVehicleLook(holder, look);
  model->SetName("Model");
  // The checker goes on the chassis that BuildVehicleLook returns, because that object has a
  // renderer of its own while the holder has none.
  model->AddComponent<game::VehicleTrapVisibleChecker>()->vehicleTrap = car;
}

// The vehicleID must be unique among the specs, since it names both the template and the paint.
// The sizes come from the spec, and the sensor positions are derived from its length.
void BuildTrafficCar(GameObject& root, const TrafficCarSpec& spec) {
  auto* car = root.AddComponent<game::VehicleTrap>();
  car->vehicleID = spec.vehicleID;
  car->showMeshFromDefault = true;
  car->rightOffset = kTrafficRightOffset;
  car->leftOffset = kTrafficLeftOffset;
  KinematicBody(&root);
  GameObject* body = Child(root.transform(), "Body");
  GameObject* holder = Child(body->transform(), "Holder");
  car->meshContainer = body->transform();
  car->leftRightContainer = holder->transform();
  // Level with the lane boxes, at the front.
  car->detectNextRoadPoint = Child(body->transform(), "Probe", {0, 0, spec.length / 2})->transform();
  car->roadMask = LayerMask::Of({kVehicleRoadLayer});
  CarModel(holder->transform(), spec, car);

  // The marker is what other cars' sensors and the player's vehicle meet. It sits under the Holder
  // so that it follows a swerve, and its box has the spec's width and length.
  GameObject* marker = Child(holder->transform(), "Marker");
  marker->SetTag("vehicleTrap");
  marker->SetLayer(kTrafficLayer);
  marker->AddComponent<game::TrapHit>();
  car->seftColliders.emplace_back(Box(marker, {spec.width, 1, spec.length}, {0, 0.5f, 0}, true));

  // The right sensor looks 2 units ahead of the front, the left one beside it over the other
  // half of the road; the road-end sensor reaches across both barriers of a road end.
  const float front = spec.length / 2;
  // Each sensor is a trigger on an object of its own, so that its contacts reach the one detector
  // added to it. The collider also joins the marker's in seftColliders, the car's list of its own
  // colliders.
  auto sensor = [&](const char* name, Vector3 size, Vector3 centre) {
    GameObject* go = Child(holder->transform(), name);
    go->SetLayer(kTrafficSensorLayer);
    car->seftColliders.emplace_back(Box(go, size, centre, true));
    return go;
  };
  // Positions are relative to the Holder. With the Holder 1.4 right of the line, x = -1.4 puts
  // this sensor back on the centre line. For the sedan, 2.3 long, front is 1.15, so the box
  // reaches from z = 1.15 to 3.15.
  car->leftObstacleDetect = sensor("LeftSensor", {0.6f, 1, 2}, {-kTrafficRightOffset, 0.5f, front + 1})->AddComponent<game::VehicleTrapObstacleDetector>();
  car->rightObstacleDetect = sensor("RightSensor", {0.6f, 1, 2}, {0, 0.5f, front + 1})->AddComponent<game::VehicleTrapObstacleDetector>();
  // The centre is 0.5 - 1.4 = -0.9 in the Holder, which is 0.5 right of the road's line while the
  // car keeps right. At 2.4 wide the box then covers -0.7 to 1.7 across the road.
  car->vehicleTrapEndwayDetector = sensor("EndSensor", {2.4f, 1, 1}, {0.5f - kTrafficRightOffset, 0.5f, front + 0.5f})->AddComponent<game::VehicleTrapEndwayDetector>();
  // This box is small and straddles the nose, from 0.2 behind the front to 0.2 ahead, so a stop
  // line is met as the car arrives at it.
  auto* lights = sensor("LightSensor", {0.4f, 1, 0.4f}, {0, 0.5f, front})->AddComponent<game::VehicleTrapTraficLightDetect>();
  car->leftObstacleDetect->vehicleTrap = car;
  car->rightObstacleDetect->vehicleTrap = car;
  car->vehicleTrapEndwayDetector->vehicleTrap = car;
  lights->vehicleTrap = car;
}

// A person of primitives: legs, torso, arms, head and hat; the hips and the spine are the
// ragdoll's bones.
void BuildPedestrian(GameObject& root) {
  auto* walker = root.AddComponent<game::RoadPassTrap>();
  GameObject* body = Child(root.transform(), "Body");
  walker->meshContainer = body->transform();
  // The trigger stands on the ground: 1.8 high and centred at 0.9, it covers heights 0 to 1.8.
  Box(body, {0.6f, 1.8f, 0.6f}, {0, 0.9f, 0}, true);
  auto* look = body->AddComponent<game::RoadPassTrapAnimControl>();
  look->roadPassTrap = walker;
  look->animator = body->AddComponent<Animator>(MoveController("Pedestrian"));

  const MaterialPtr skin = Paint("PedestrianSkin", Color(0.93f, 0.76f, 0.6f, 1));
  const MaterialPtr shirt = Paint("PedestrianShirt", Color(0.95f, 0.45f, 0.1f, 1));
  const MaterialPtr trousers = Paint("PedestrianTrousers", Color(0.2f, 0.25f, 0.45f, 1));
  GameObject* hips = Child(body->transform(), "Hips", {0, 0.85f, 0});
  GameObject* spine = Child(hips->transform(), "Spine", {0, 0.35f, 0});
  AddLimbs(hips->transform(), spine->transform(), shirt, trousers);
  Shape(spine->transform(), "Torso", Primitives::Cube({0.45f, 0.6f, 0.28f}), {0, 0.05f, 0}, shirt);
  GameObject* head = Shape(spine->transform(), "Head", Primitives::Sphere(0.16f), {0, 0.52f, 0}, skin);
  AddHat(head->transform(), 0.16f, trousers);
  // Both bones get their boxes and rigid bodies here, before the joint and the collection below
  // make use of them.
  for (GameObject* bone : {hips, spine}) {
    Box(bone, {0.4f, 0.4f, 0.3f}, {}, true);
    KinematicBody(bone);
  }
  // The joint links the spine to the rigid body of the hips, so the loop above has to run first.
  spine->AddComponent<CharacterJoint>()->SetConnectedBody(hips->GetComponent<Rigidbody>());
  look->rootBone = hips->transform();
  look->getRigid = true;
  // This call comes last because it gathers the rigid bodies below rootBone; before the loop there
  // would be none to find.
  look->_GetRigidbodies();
}

// The duck has no ragdoll: its shapes hang straight from the Body, which also holds the trigger,
// the hit script and the animator.
void BuildDuck(GameObject& root) {
  auto* duck = root.AddComponent<game::RoadPassDuckTrap>();
  GameObject* body = Child(root.transform(), "Body");
  duck->meshContainer = body->transform();
  Box(body, {0.5f, 0.6f, 0.7f}, {0, 0.3f, 0}, true);
  body->AddComponent<game::RoadPassDuckTrapHit>();
  duck->animator = body->AddComponent<Animator>(MoveController("Duck"));
  const MaterialPtr feathers = Paint("DuckFeathers", Color(0.97f, 0.97f, 0.9f, 1));
  Shape(body->transform(), "Belly", Primitives::Sphere(0.25f), {0, 0.25f, 0}, feathers);
  Shape(body->transform(), "Head", Primitives::Sphere(0.13f), {0, 0.5f, 0.18f}, feathers);
  Shape(body->transform(), "Beak", Primitives::Cube({0.1f, 0.05f, 0.14f}), {0, 0.48f, 0.33f}, Paint("DuckBeak", Color(1, 0.6f, 0.05f, 1)));
}

}  // namespace

std::string TrafficCarTemplateName(const std::string& vehicleID) { return "TrafficCar_" + vehicleID; }

void RegisterTrafficTemplates(TemplateStore& templates) {
  for (const TrafficCarSpec& spec : kTrafficCars) {
    // The spec is captured by value, so the builder keeps its own copy for whenever the template
    // is made.
    templates.Register(TrafficCarTemplateName(spec.vehicleID), [spec](GameObject& root) { BuildTrafficCar(root, spec); });
  }
  templates.Register(kPedestrianTemplate, BuildPedestrian);
  templates.Register(kDuckTemplate, BuildDuck);
}

}  // namespace content
