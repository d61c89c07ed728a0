/*
 * Registers templates for the player's vehicles, the drivers and their head and body skins, and
 * then fills the delivery record that lists them. RegisterVehicleTemplates has to run before
 * FillDeliveryTables, which finds the templates by name and throws if one is missing. The record
 * then holds pointers to templates and to renderers on their prototypes, so the store must outlive
 * it. A vehicle and its driver are separate templates: the vehicle offers a Seat transform, and
 * the driver's animator controller comes from the vehicle's row in the record.
 */
#include "content/templates/vehicles.h"

#include <memory>
#include <stdexcept>

#include "content/templates/vehicle_looks.h"
#include "engine/anim/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "engine/render/renderer/skinned_mesh_renderer.h"
#include "engine/render/renderer/trail_renderer.h"
#include "game/delivery/following/delivery_movement.h"
#include "game/delivery/following/vehicle_next_road_part_detector.h"
#include "game/delivery/triggers/vehicle_collider_detector.h"
#include "game/delivery/vehicle/active_ragdoll.h"
#include "game/delivery/vehicle/delivery_player_face_changer.h"
#include "game/delivery/vehicle/delivery_player_skin_changer.h"
#include "game/delivery/vehicle/delivery_vehicle_particle_controller.h"
#include "game/delivery/vehicle/vehicle_animations_controller.h"
#include "game/delivery/vehicle/vehicle_player_animations_controller.h"
#include "game/foundation/authoring.h"
#include "game/shared/delivery_data_transfer_obj.h"
#include "game/shared/player.h"
#include "game/shared/vehicles.h"

namespace content {

using namespace engine;

namespace {

using game::authoring::Child;
using game::authoring::KinematicBody;
using game::authoring::Box;
using game::authoring::Paint;

// The texture has a name and no pixels set here; the name is what tells the faces apart.
TexturePtr FaceTexture(const std::string& name) {
  auto texture = std::make_shared<Texture>();
  texture->name = name;
  return texture;
}

// The vehicle body's state machine: one looping state; the bools drive the lean.
AnimatorControllerPtr VehicleBodyController() {
  auto controller = std::make_shared<AnimatorController>("VehicleBody");
  controller->AddBool("Move").AddBool("TurnLeft").AddBool("TurnRight");
  controller->AddState("Idle");
  return controller;
}

// The driver's: a crash (CrashDir not 0) goes limp through ActiveRagdoll until the return.
AnimatorControllerPtr DriverController(const std::string& name) {
  auto controller = std::make_shared<AnimatorController>(name);
  controller->AddBool("Move").AddBool("TurnLeft").AddBool("TurnRight").AddInt("CrashDir");
  controller->AddState("Drive");
  controller->AddState("Crash").AddBehaviour<game::ActiveRagdoll>();
  controller->AddTransition("Drive", "Crash").NotEqual("CrashDir", 0);
  controller->AddTransition("Crash", "Drive").Equals("CrashDir", 0);
  return controller;
}

// The root holds the road following and the triggers, while the Body child holds the visible
// vehicle and is handed to the follower as meshContainer. That split lets the body shift or lean
// without moving the root off its path.
void BuildVehicle(GameObject& root, const VehicleSpec& spec) {
  auto* vehicle = root.AddComponent<game::Vehicles>();
  vehicle->vehicleID = spec.vehicleID;
  vehicle->maxKmH = spec.maxKmH;
  KinematicBody(&root);
  Box(&root, {1.4f, 1.2f, 2.4f}, {0, 0.6f, 0}, true);
  root.AddComponent<game::VehicleColliderDetector>();
  auto* follower = root.AddComponent<game::DeliveryMovement>();

  GameObject* body = Child(root.transform(), "Body");
  auto* animator = body->AddComponent<Animator>(VehicleBodyController());
  auto* look = body->AddComponent<game::VehicleAnimationsController>();
  look->animator = animator;
  look->vehicleRigid = KinematicBody(body);
  // The body's box has the same size as the root's trigger, and both match the default width and
  // length of VehicleLook. Change the three together.
  look->vehicleColl = Box(body, {1.4f, 1.2f, 2.4f}, {0, 0.6f, 0}, true, false);
  const std::string id = spec.vehicleID;
  VehicleLook shell;
  // The cast relies on the shape values in kVehicles following the order of VehicleShape: Car is
  // 0, Van 1 and Scooter 2. Reordering the enum would change the vehicles' looks.
  shell.shape = static_cast<VehicleShape>(spec.shape);
  shell.paint = Paint(id + "_Paint", Color(spec.r, spec.g, spec.b, 1));
  shell.openTop = true;  // the driver shows
  // The body serves as the holder, so WheelSpin lands on it and measures the body's own travel.
  BuildVehicleLook(body->transform(), shell);

  follower->meshContainer = body->transform();
  // The seat is a child of the body, so a driver placed there leans and shifts with the vehicle.
  follower->playerContainer = Child(body->transform(), "Seat", {0, 0.8f, -0.2f})->transform();
  // The probe hangs from the root, so a sideways move of the body does not change which road point
  // it finds.
  follower->detectNextRoadPoint = Child(root.transform(), "Probe", {0, 0, kProbeAhead})->transform();
  follower->roadMask = LayerMask::Of({kVehicleRoadLayer});
  follower->vehicleAnimControl = look;
  root.AddComponent<game::VehicleNextRoadPartDetector>()->deliveryMovement = follower;

  auto* fx = root.AddComponent<game::DeliveryVehicleParticleController>();
  auto smoke = [&](const char* smokeName) {
    // The body is 2.4 long and ends at z = -1.2; the smoke starts at -1.3, just behind it.
    auto* system = Child(root.transform(), smokeName, {0, 0.3f, -1.3f})->AddComponent<ParticleSystem>();
    // Neither smoke starts by itself; the particle controller holds both systems and has to play
    // them.
    system->main().playOnAwake = false;
    return system;
  };
  fx->idleSmoke = smoke("IdleSmoke");
  fx->moveSmoke = smoke("MoveSmoke");
  // The trails sit just above the ground near the rear wheels, to the left and right, and follow
  // the body.
  for (const auto& [skid, x] : {std::pair{"SkidLeft", -0.6f}, std::pair{"SkidRight", 0.6f}}) {
    fx->skidMarks.emplace_back(Child(body->transform(), skid, {x, 0.05f, -1})->AddComponent<TrailRenderer>());
  }
}

// The root's animator gets no controller here, because FillDeliveryTables makes one for each
// vehicle. The index is the driver's place in kDrivers and serves to vary the colours.
void BuildDriver(GameObject& root, const std::string& playerID, int index) {
  root.AddComponent<game::Player>()->playerID = playerID;
  auto* animator = root.AddComponent<Animator>();
  auto* look = root.AddComponent<game::VehiclePlayerAnimationsController>();
  look->animator = animator;
  look->deliveryDataTransferObj = Assets::Load<game::DeliveryDataTransferObj>("Data");
  GameObject* hips = Child(root.transform(), "Hips", {0, 0.3f, 0});
  GameObject* spine = Child(hips->transform(), "Spine", {0, 0.35f, 0});
  look->rootBone = hips->transform();
  // The bones are added in the order hips, spine, so rigidbodies[0] is the hips. Both are
  // kinematic at first and do not fall until something releases them.
  for (GameObject* bone : {hips, spine}) {
    look->rigidbodies.emplace_back(KinematicBody(bone));
    Box(bone, {0.35f, 0.35f, 0.3f}, {}, true, false);
  }

  auto* face = root.AddComponent<game::DeliveryPlayerFaceChanger>();
  // Each driver id has a face material of its own, so a texture put on one driver's face leaves
  // the other drivers' faces alone.
  face->faceMat = std::make_shared<Material>(playerID + "_Face");
  face->happyTexture = FaceTexture("face_happy");
  face->sadTexture = FaceTexture("face_sad");
  face->normalTexture = FaceTexture("face_normal");

  // Indexes 0, 1 and 2 give shades 0.55, 0.7 and 0.85. The hat's blue below rises by 0.3 each time
  // and would reach 1.05 at index 3, so these ramps suit three drivers.
  const float shade = 0.55f + 0.15f * static_cast<float>(index);
  auto* skins = root.AddComponent<game::DeliveryPlayerSkinChanger>();
  // Head and torso use the same renderer type as BuildSkin, so a skin's mesh and materials can be
  // carried over directly. What is set here is the look before a skin is applied.
  skins->headSkinMesh = Child(spine->transform(), "Head", {0, 0.4f, 0})->AddComponent<SkinnedMeshRenderer>();
  skins->headSkinMesh->SetSharedMesh(Primitives::Sphere(0.22f));
  skins->headSkinMesh->SetSharedMaterial(Paint(playerID + "_Skin", Color(shade, shade * 0.8f, shade * 0.65f, 1)));
  skins->bodySkinMesh = Child(hips->transform(), "Torso", {0, 0.2f, 0})->AddComponent<SkinnedMeshRenderer>();
  skins->bodySkinMesh->SetSharedMesh(Primitives::Cube({0.45f, 0.55f, 0.3f}));
  skins->bodySkinMesh->SetSharedMaterial(Paint(playerID + "_Clothes", Color(0.2f, 0.6f, 0.3f, 1)));
  AddLimbs(hips->transform(), spine->transform(), Paint(playerID + "_Sleeves", Color(0.2f, 0.6f, 0.3f, 1)),
           Paint(playerID + "_Trousers", Color(0.25f, 0.25f, 0.3f, 1)));
  // The hat is a child of the head object and not part of its mesh, so it stays when the head's
  // mesh is replaced.
  AddHat(skins->headSkinMesh->transform(), 0.22f, Paint(playerID + "_Hat", Color(0.9f - 0.3f * static_cast<float>(index), 0.3f, 0.15f + 0.3f * static_cast<float>(index), 1)));
}

// A skin is a renderer in a template of its own; the record points at the template's
// prototype, whose mesh and materials dress the driver.
void BuildSkin(GameObject& root, MeshPtr mesh, Color color, const std::string& name) {
  auto* renderer = root.AddComponent<SkinnedMeshRenderer>();
  renderer->SetSharedMesh(std::move(mesh));
  renderer->SetSharedMaterial(Paint(name, color));
}

// Throwing with the name stops the start-up at the missing template instead of leaving a null in
// the record. The reference points into the store and is valid while the store keeps that
// template.
const Template& Require(const TemplateStore& templates, const std::string& name) {
  const Template* found = templates.Find(name);
  if (!found) throw std::runtime_error("content/templates/vehicles.cpp: template '" + name + "' is not registered");
  return *found;
}

}  // namespace

// Registration and lookup both build their names here, so a change of prefix cannot make them
// differ.
std::string VehicleTemplateName(const std::string& vehicleID) { return "Vehicle_" + vehicleID; }
std::string DriverTemplateName(const std::string& playerID) { return "Driver_" + playerID; }

void RegisterVehicleTemplates(TemplateStore& templates) {
  for (const VehicleSpec& spec : kVehicles) {
    templates.Register(VehicleTemplateName(spec.vehicleID), [spec](GameObject& root) { BuildVehicle(root, spec); });
  }
  int index = 0;
  for (const char* driver : kDrivers) {
    // The id is copied into a string and the index by value, since index goes on counting after
    // the lambda is made. A reference would show every builder the final count, and would dangle
    // after the return.
    templates.Register(DriverTemplateName(driver), [id = std::string(driver), index](GameObject& root) { BuildDriver(root, id, index); });
    ++index;
  }
  const Color headColors[] = {Color(0.9f, 0.2f, 0.2f, 1), Color(0.95f, 0.95f, 0.95f, 1), Color(0.35f, 0.2f, 0.1f, 1)};
  const Color bodyColors[] = {Color(0.2f, 0.6f, 0.3f, 1), Color(0.15f, 0.2f, 0.5f, 1), Color(0.9f, 0.5f, 0.1f, 1)};
  // The loop pairs ids and colours by position and covers exactly three of each. A fourth id in
  // kHeadSkins or kBodySkins needs a fourth colour and a higher limit here; otherwise
  // FillDeliveryTables throws because its template was not registered.
  for (int i = 0; i < 3; ++i) {
    const std::string head = kHeadSkins[i], body = kBodySkins[i];
    templates.Register("HeadSkin_" + head, [head, c = headColors[i]](GameObject& root) { BuildSkin(root, Primitives::Sphere(0.24f), c, head); });
    templates.Register("BodySkin_" + body, [body, c = bodyColors[i]](GameObject& root) {
      BuildSkin(root, Primitives::Cube({0.45f, 0.55f, 0.3f}), c, body);
    });
  }
}

// Rows are appended and the lists are not cleared first, so a record should be filled once. On a
// second call the check for unique ids would meet the rows of the first and throw.
void FillDeliveryTables(game::DeliveryDataTransferObj& record, const TemplateStore& templates) {
  for (const VehicleSpec& spec : kVehicles) {
    const Template& vehicle = Require(templates, VehicleTemplateName(spec.vehicleID));
    // Compares the new id with the rows added so far, reading theirs from the prefab. The first
    // vehicle meets an empty list, the third is compared with two rows.
    for (const auto& row : record.vehicleSkins) {
      if (row.vehiclePrefab->vehicleID == spec.vehicleID) {
        throw std::runtime_error(std::string("content/templates/vehicles.cpp: vehicleID '") + spec.vehicleID + "' is not unique");
      }
    }
    game::DeliveryDataTransferObj::VehicleSkinInfo row;
    row.vehiclePrefab = &vehicle;
    // Each row gets a new controller, so no two vehicles share one and a change to one vehicle's
    // driver animation stays with it.
    row.playerAnimController = DriverController(std::string("Driver_") + spec.vehicleID);
    // The id is set before push_back, because the list stores a copy and later changes to the
    // local row would not reach it.
    row._SetSkinID(spec.vehicleID);
    record.vehicleSkins.push_back(row);
  }
  // The record stores the template's address, not a copy, so the template must stay where it is in
  // the store.
  for (const char* driver : kDrivers) record.playerPrefabs.push_back(&Require(templates, DriverTemplateName(driver)));
  for (const char* head : kHeadSkins) {
    record.headSkins.push_back({head, Require(templates, std::string("HeadSkin_") + head).Get<SkinnedMeshRenderer>()});
  }
  for (const char* body : kBodySkins) {
    record.bodySkins.push_back({body, Require(templates, std::string("BodySkin_") + body).Get<SkinnedMeshRenderer>()});
  }
  // The starting choice is stored as ids and not as pointers to rows, so it does not depend on the
  // order of the lists. The four defaults should name entries added above.
  record.vehicleID = kDefaultVehicleID;
  record.playerID = kDefaultPlayerID;
  record.playerHeadID = kDefaultHeadID;
  record.playerBodyID = kDefaultBodyID;
}

}  // namespace content
