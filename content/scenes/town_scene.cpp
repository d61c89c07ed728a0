#include "content/scenes/town_scene.h"

#include <cstdint>
#include <string>

#include "content/assets/data_assets.h"
#include "content/town/town_buildings.h"
#include "content/town/scenery_batch.h"
#include "content/town/town_overlay.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera/camera.h"
#include "engine/render/light/light.h"
#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "game/foundation/authoring.h"
#include "game/town/buildings/building_manager.h"
#include "game/town/camera/camera_controller.h"
#include "game/town/hud/my_tower_hud.h"

namespace content {

using namespace engine;
using game::authoring::Child;
using game::authoring::Paint;

namespace {

constexpr float kPitch = 55;          // degrees down from the horizon
constexpr float kCameraDistance = 28;  // along the view, from the ground point in the middle
const Color kGrass{0.4f, 0.62f, 0.3f, 1};

// A box of `size` whose bottom sits at `base` (its x and z centred there).
GameObject* Slab(Transform* parent, const std::string& name, Vector3 size, Vector3 base, const MaterialPtr& paint) {
  GameObject* go = Primitives::CreateObject(PrimitiveType::Cube, name, parent);
  go->GetComponent<MeshFilter>()->SetSharedMesh(Primitives::Cube(size));
  go->transform()->SetLocalPosition({base.x, base.y + size.y / 2, base.z});
  go->GetComponent<MeshRenderer>()->SetSharedMaterial(paint);
  return go;
}

Camera* BuildCameraRig() {
  GameObject* holder = GameObject::Create("CameraHolder");
  GameObject* cameraGO = Child(holder->transform(), "TownCamera");
  cameraGO->SetTag("MainCamera");
  const Quaternion look = Quaternion::Euler(kPitch, 0, 0);
  cameraGO->transform()->SetLocalPositionAndRotation(look * Vector3::forward() * -kCameraDistance, look);
  auto* camera = cameraGO->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(35);
  // Close enough that the sun's shadows (drawn to 40 units from the camera) cover the town, and
  // seeing behind itself, so that nothing at the foot of the screen is cut off at any zoom.
  camera->SetNearClipPlane(-30);
  camera->SetFarClipPlane(200);
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(kGrass);
  cameraGO->AddComponent<AudioListener>();

  auto* control = holder->AddComponent<game::CameraController>();
  control->controlCam = camera;
  control->cameraHolder = holder;
  control->minZoomScale = 25;
  control->maxZoomScale = 50;
  control->moveLimitLeft = -14;
  control->moveLimitRight = 14;
  control->moveLimitBottom = -20;
  control->moveLimitTop = 20;
  control->isInverted = true;  // the town follows the finger
  control->deadZoneIndex = 0.5f;
  return camera;
}

void BuildSun() {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform()->SetRotation(Quaternion::Euler(48, -35, 0));
  auto* light = sun->AddComponent<Light>();
  light->SetType(LightType::Directional);
  light->SetIntensity(1.05f);
  light->SetShadows(LightShadows::Soft);
  light->SetShadowStrength(0.55f);
}

// Ground, a main road along z with cross streets, its centre dashes and trees about the plots.
void BuildStreets() {
  GameObject* town = GameObject::Create("Town");
  Transform* root = town->transform();
  Slab(root, "Ground", {200, 1, 200}, {0, -1, 0}, Paint("Grass", kGrass));
  const MaterialPtr asphalt = Paint("Asphalt", Color(0.36f, 0.37f, 0.4f, 1));
  const MaterialPtr line = Paint("RoadLine", Color(0.95f, 0.95f, 0.9f, 1));
  Slab(root, "MainRoad", {5, 0.04f, 200}, {0, 0, 0}, asphalt);
  for (float z : {-27.0f, -9.0f, 9.0f, 27.0f}) {
    Slab(root, "CrossRoad", {200, 0.04f, 4}, {0, 0, z}, asphalt);
  }
  town::SceneryBatch dashes;
  const MeshPtr dash = Primitives::Cube({0.3f, 0.05f, 2.4f});
  for (float z = -95; z <= 95; z += 6) {
    if (z > -31 && z < 31 && static_cast<int>(z + 95) % 18 == 0) continue;  // clear of the crossings
    dashes.Add(*dash, {0, 0.025f, z});
  }
  dashes.Build(root, "Dashes", line);

  const MaterialPtr bark = Paint("Bark", Color(0.45f, 0.3f, 0.18f, 1));
  const MaterialPtr leaves[] = {Paint("Leaves", Color(0.2f, 0.5f, 0.22f, 1)), Paint("Leaves", Color(0.28f, 0.58f, 0.24f, 1)),
                                Paint("Leaves", Color(0.16f, 0.44f, 0.26f, 1))};
  GameObject* trees = Child(root, "Trees");
  // Trunks in one batch, crowns in one per shade.
  town::SceneryBatch trunks, crowns[3];
  const MeshPtr unitCube = Primitives::Cube(), sphere = Primitives::Sphere(0.5f, 14, 9);  // few facets: seen from afar
  uint32_t seed = 20240611u;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  int count = 0;
  for (float x : {-20.0f, -17.5f, 17.5f, 20.0f, -28.0f, 28.0f}) {
    for (float z = -40; z <= 40; z += 7) {
      const Vector3 at{x + (next() - 0.5f) * 2, 0, z + (next() - 0.5f) * 3};
      const float height = 1.6f + next() * 1.2f, crown = 1.6f + next() * 1.0f;
      trunks.Add(*unitCube, at + Vector3{0, height / 2, 0}, {0.5f, height, 0.5f});
      crowns[count % 3].Add(*sphere, at + Vector3{0, height + crown * 0.35f, 0}, Vector3::one() * (crown * 2));
      ++count;
    }
  }
  trunks.Build(trees->transform(), "Trunks", bark);
  for (int shade = 0; shade < 3; ++shade) crowns[shade].Build(trees->transform(), "Crowns", leaves[shade]);
}

// A plot: a pad with a kerb, and the block the building's looks are put on.
game::BuildingMap BuildPlot(Transform* parent, const town::BuildingPlan& plan) {
  GameObject* plot = Child(parent, "Plot_" + plan.id, plan.plot);
  Slab(plot->transform(), "Kerb", {13, 0.12f, 13}, {}, Paint("Kerb", Color(0.55f, 0.54f, 0.52f, 1)));
  Slab(plot->transform(), "Pad", {12.2f, 0.14f, 12.2f}, {}, Paint("Pad", Color(0.7f, 0.68f, 0.62f, 1)));
  GameObject* block = Primitives::CreateObject(PrimitiveType::Cube, "Block", plot->transform());
  block->transform()->SetLocalPosition({0, 0.14f, 0});

  game::BuildingMap building;
  building.buildingId = plan.id;
  building.buildingRef = Assets::Load<game::MyTowerBuildingSO>(town::BuildingAssetName(plan.id));
  building.targetBuildingBlock = block;
  return building;
}

}  // namespace

void BuildTownScene(Scene&) {
  auto* money = Assets::Load<game::MoneyDisplayData>(kMoneyData);
  auto* hub = Assets::Load<game::MyTowerEventsController>(town::kTownEventAsset);

  Camera* camera = BuildCameraRig();
  BuildSun();
  BuildStreets();
  GameObject* plots = GameObject::Create("Plots");
  std::vector<game::BuildingMap> buildings;
  for (const town::BuildingPlan& plan : town::TownBuildingPlans()) buildings.push_back(BuildPlot(plots->transform(), plan));

  // The tutorial points at the first building's plot.
  GameObject* firstPlot = plots->transform()->GetChild(0)->gameObject();
  const town::TownOverlay overlay = town::BuildTownOverlay(hub, money, camera, firstPlot);

  auto* manager = GameObject::Create("BuildingManager")->AddComponent<game::BuildingManager>();
  manager->m_moneyData = money;
  manager->m_myTowerEventController = hub;
  manager->m_targetCamera = camera;
  manager->m_buildingMaps = std::move(buildings);
  manager->m_myTowerConfirm = overlay.confirm;
  overlay.confirm->buildingManager = manager;

  auto* recruit = GameObject::Create("RecuitEmployeePuzzle")->AddComponent<game::RecuitEmployeePuzzle>();
  recruit->moneyData = money;
}

}  // namespace content
