#include "content/levels/map0_levels.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "content/maps/map_loader.h"
#include "content/maps/night_lamps.h"
#include "content/maps/traffic_builder.h"
#include "content/scenes/build_list.h"
#include "engine/core/world/world.h"
#include "engine/extras/indicator/indicator_target.h"
#include "engine/extras/vcam/virtual_camera.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "game/delivery/triggers/end_road_go.h"
#include "game/delivery/triggers/get_package_go.h"
#include "game/delivery/triggers/give_package_go.h"
#include "game/foundation/authoring.h"

namespace content {

using namespace engine;

namespace {

using game::authoring::Paint;

constexpr const char* kFile = "content/levels/map0_levels.cpp";
constexpr float kTileSize = 10;
constexpr float kRoadWidth = 4;

// map0's straight tiles in the order of a tour of the town, and whether each runs north-south.
struct StraightTile {
  int column, row;
  bool northSouth;
};
constexpr StraightTile kTour[] = {{2, 2, true},  {2, 4, true},  {1, 5, false}, {3, 5, false}, {4, 4, true},  {4, 2, true},
                                  {3, 1, false}, {1, 1, false}, {0, 2, true},  {0, 4, true},  {1, 3, false}, {3, 3, false}};
constexpr int kTourLength = static_cast<int>(std::size(kTour));
constexpr float kSlots[] = {0, -3, 3};  // along the tile, from its centre
constexpr const char* kStarts[] = {"south_gate",        "main_street_north", "west_ring_north", "east_ring_south",
                                   "north_street_east", "south_street_west", "east_dead_end"};

const StraightTile* FindTile(const LevelSpot& spot) {
  for (const StraightTile& tile : kTour) {
    if (tile.column == spot.column && tile.row == spot.row) return &tile;
  }
  return nullptr;
}

LevelSpot Slot(int start, int index) {
  const StraightTile& tile = kTour[(start + index) % kTourLength];
  return {tile.column, tile.row, kSlots[(index / kTourLength) % 3]};
}

// Where a level's markers go: `customers` pick-up and customer pairs on the tour's slots from
// tile `first` on, and the end of the road on slot `endSlot` (-1: the slot after the last customer).
struct Layout {
  int level, customers, first, endSlot;
};

// Levels whose generated layout could not be won: the end of the road lay on every way to a
// later customer (a marker spans the road, so crossing its tile ends the run), so the end moves to
// a later slot, and where no slot served, the tour starts on another tile. Seven customers never
// fit map0's twelve straight tiles, so the count stops at six.
constexpr Layout kReworked[] = {
    {2, 1, 10, 3},   {16, 3, 8, 7},   {18, 4, 6, 9},   {30, 6, 0, 23},  {31, 6, 11, 23}, {32, 6, 4, 35}, {33, 6, 9, 35},
    {34, 6, 2, 23},  {35, 6, 7, 23},  {36, 6, 0, 23},  {37, 6, 5, 23},  {38, 6, 11, 23}, {39, 6, 0, 23}, {40, 6, 0, 23},
};

// Level 1 runs straight north from the south gate: a pick-up, a customer, the end. Later levels
// have more customers spread over the town (so junction choices matter), a puzzle customer
// every fifth level, and every fourth is at night.
LevelPlan PlanLevel(int level) {
  LevelPlan plan;
  plan.level = level;
  if (level == 1) {
    plan.start = "south_gate";
    plan.pickUps = {{2, 2, -3}};
    plan.customers = {{{2, 2, 3}, ""}};
    plan.endRoad = {2, 4, 3};
    plan.mission = "Pick up the parcel and bring it to the baker";
    return plan;
  }
  plan.start = kStarts[(level - 1) % std::size(kStarts)];
  Layout layout{level, std::min(1 + level / 6, 6), (level * 5) % kTourLength, -1};
  for (const Layout& reworked : kReworked) {
    if (reworked.level == level) layout = reworked;
  }
  int slot = 0;
  for (int i = 0; i < layout.customers; ++i) {
    plan.pickUps.push_back(Slot(layout.first, slot++));
    plan.customers.push_back({Slot(layout.first, slot++), ""});
  }
  if (level % 5 == 0) plan.customers.back().puzzleID = kPuzzleIds[(level / 5 - 1) % std::size(kPuzzleIds)];
  plan.endRoad = Slot(layout.first, layout.endSlot < 0 ? slot : layout.endSlot);
  const int customers = layout.customers;
  plan.night = level % 4 == 0;
  plan.mission = "Deliver " + std::to_string(customers) + (customers == 1 ? " parcel" : " parcels") + (plan.night ? " by night" : "");
  return plan;
}

[[noreturn]] void Fail(int level, const std::string& field, const std::string& reason) {
  throw std::runtime_error(std::string(kFile) + ": level " + std::to_string(level) + ": " + field + ": " + reason);
}

void CheckSpot(int level, const std::string& field, const LevelSpot& spot) {
  if (!FindTile(spot)) Fail(level, field, "tile [" + std::to_string(spot.column) + "," + std::to_string(spot.row) + "] is not a straight tile of map0");
  if (std::abs(spot.along) > kTileSize / 2 - 1) Fail(level, field, "more than 4 units from the tile's centre");
}

void CheckPlan(const LevelPlan& plan) {
  if (plan.pickUps.empty()) Fail(plan.level, "pickUps", "a level needs a pick-up point");
  if (plan.customers.empty()) Fail(plan.level, "customers", "a level needs a customer");
  if (plan.mission.empty()) Fail(plan.level, "mission", "empty");
  for (size_t i = 0; i < plan.pickUps.size(); ++i) CheckSpot(plan.level, "pickUps[" + std::to_string(i) + "]", plan.pickUps[i]);
  for (size_t i = 0; i < plan.customers.size(); ++i) {
    const std::string field = "customers[" + std::to_string(i) + "]";
    CheckSpot(plan.level, field, plan.customers[i].spot);
    const std::string& puzzle = plan.customers[i].puzzleID;
    if (!puzzle.empty() && std::none_of(std::begin(kPuzzleIds), std::end(kPuzzleIds), [&](const char* id) { return puzzle == id; })) {
      Fail(plan.level, field + ".puzzleID", "'" + puzzle + "' names no puzzle scene");
    }
  }
  CheckSpot(plan.level, "endRoad", plan.endRoad);
}

void Model(Transform* parent, PrimitiveType type, Vector3 scale, Vector3 localPosition, const MaterialPtr& material) {
  GameObject* go = Primitives::CreateObject(type, "Model", parent);
  go->transform()->SetLocalPosition(localPosition);
  go->transform()->SetLocalScale(scale);
  go->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
}

// A marker object at the spot, turned so that its local x runs across the road, with a trigger
// box across the whole road.
GameObject* Marker(Transform* parent, const std::string& name, const LevelSpot& spot) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(SpotPosition(spot));
  go->transform()->SetLocalRotation(Quaternion::Euler(0, FindTile(spot)->northSouth ? 0 : 90, 0));
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize({kRoadWidth, 2, 1});
  box->SetCenter({0, 1, 0});
  box->SetIsTrigger(true);
  return go;
}

// The HUD's arrow points at the oldest of these still shown: a parcel waits until picked up, a
// customer's sign until served.
const Color kPickUpArrow{1, 0.78f, 0.2f, 1};
const Color kCustomerArrow{0.35f, 0.85f, 1, 1};
void PointArrowAt(GameObject* go, Color color) { go->AddComponent<IndicatorTarget>()->SetColor(color); }

struct Paints {
  MaterialPtr parcel = Paint("Parcel", Color(0.75f, 0.55f, 0.3f, 1));
  MaterialPtr customer = Paint("Customer", Color(0.3f, 0.4f, 0.8f, 1));
  MaterialPtr puzzleCustomer = Paint("PuzzleCustomer", Color(0.7f, 0.3f, 0.75f, 1));
  MaterialPtr sign = Paint("Sign", Color(1, 0.85f, 0.1f, 1));
  MaterialPtr finish = Paint("Finish", Color(0.1f, 0.8f, 0.3f, 1));
};

void BuildDetail(GameObject& root, const LevelPlan& plan, const std::string& startWayID, const std::shared_ptr<const Paints>& paints,
                 const maps::MapDesc& map) {
  auto* detail = root.AddComponent<game::MapDetail>();
  detail->activeLvl = plan.level;
  detail->selectedStartWayID = startWayID;
  detail->missionStr = plan.mission;
  detail->isNight = plan.night;

  for (size_t i = 0; i < plan.pickUps.size(); ++i) {
    GameObject* pickUp = Marker(root.transform(), "PickUp_" + std::to_string(i + 1), plan.pickUps[i]);
    GameObject* parcel = GameObject::Create("Parcel", pickUp->transform());
    Model(parcel->transform(), PrimitiveType::Cube, {0.8f, 0.8f, 0.8f}, {0, 0.6f, 0}, paints->parcel);
    pickUp->AddComponent<game::GetPackageGO>()->meshContainer = parcel;
    PointArrowAt(parcel, kPickUpArrow);
  }
  for (size_t i = 0; i < plan.customers.size(); ++i) {
    const LevelPlan::Customer& c = plan.customers[i];
    const std::string name = "Customer_" + std::to_string(i + 1) + (c.puzzleID.empty() ? "" : "_" + c.puzzleID);
    GameObject* marker = Marker(root.transform(), name, c.spot);
    auto* customer = marker->AddComponent<game::GivePackageGO>();
    customer->puzzleID = c.puzzleID;
    customer->npcName = c.puzzleID.empty() ? "Neighbour" : "Puzzled neighbour";
    customer->Conversations = c.puzzleID.empty() ? std::vector<std::string>{"Thank you!"}
                                                 : std::vector<std::string>{"Oh, my parcel!", "Could you help me with a little puzzle?"};
    // The customer stands on the pavement beside the road.
    GameObject* npc = GameObject::Create("Npc", marker->transform());
    npc->transform()->SetLocalPosition({kRoadWidth / 2 + 1, 0, 0});
    Model(npc->transform(), PrimitiveType::Capsule, {0.6f, 0.9f, 0.6f}, {0, 0.9f, 0}, c.puzzleID.empty() ? paints->customer : paints->puzzleCustomer);
    customer->npcContainer = npc;
    GameObject* sign = GameObject::Create("Sign", npc->transform());
    Model(sign->transform(), PrimitiveType::Sphere, {0.4f, 0.4f, 0.4f}, {0, 2.3f, 0}, paints->sign);
    customer->signContainer = sign;
    PointArrowAt(sign, kCustomerArrow);
    GameObject* package = GameObject::Create("Package", npc->transform());
    Model(package->transform(), PrimitiveType::Cube, {0.5f, 0.5f, 0.5f}, {0.6f, 0.6f, 0}, paints->parcel);
    package->SetActive(false);
    customer->packageContainer = package;
    GameObject* cam = GameObject::Create("NpcCam", npc->transform());
    cam->transform()->SetLocalPosition({-4, 2.5f, -4});
    auto* npcCam = cam->AddComponent<VirtualCamera>();
    npcCam->SetPriority(0);
    npcCam->SetLookAt(npc->transform());
    customer->npcCam = npcCam;
    detail->givePackageGOs.emplace_back(customer);
  }
  GameObject* end = Marker(root.transform(), "EndRoad", plan.endRoad);
  Model(end->transform(), PrimitiveType::Cube, {kRoadWidth, 0.05f, 1}, {0, 0.03f, 0}, paints->finish);
  detail->endRoadGO = end->AddComponent<game::EndRoadGO>();
  maps::AddStreetLampSwitch(root);
  maps::AddWalkers(root, map);
}

}  // namespace

Vector3 SpotPosition(const LevelSpot& spot) {
  const StraightTile* tile = FindTile(spot);
  Vector3 centre{spot.column * kTileSize, 0, spot.row * kTileSize};
  if (!tile) return centre;
  return tile->northSouth ? centre + Vector3{0, 0, spot.along} : centre + Vector3{spot.along, 0, 0};
}

std::string MapDetailName(int level) { return "Map_Detail_Level_(" + std::to_string(level) + ")"; }

const std::vector<LevelPlan>& Map0LevelPlans() {
  static const std::vector<LevelPlan> plans = [] {
    std::vector<LevelPlan> all;
    for (int level = 1; level <= kMap0Levels; ++level) all.push_back(PlanLevel(level));
    return all;
  }();
  return plans;
}

void RegisterMap0Details(TemplateStore& templates) {
  auto paints = std::make_shared<const Paints>();
  auto map = std::make_shared<const maps::MapDesc>(maps::LoadEmbeddedMap("map0"));
  for (const LevelPlan& plan : Map0LevelPlans()) {
    CheckPlan(plan);
    std::string startWayID;
    try {
      startWayID = maps::StartWayId("map0", plan.start);
    } catch (const std::exception& error) {
      Fail(plan.level, "start", error.what());
    }
    templates.Register(MapDetailName(plan.level), [plan, startWayID, paints, map](GameObject& root) { BuildDetail(root, plan, startWayID, paints, *map); });
  }
}

std::vector<TemplateRef<game::MapDetail>> MapDetailTemplates(const std::string& mapName) {
  std::vector<TemplateRef<game::MapDetail>> details;
  if (mapName != "map0") return details;
  const TemplateStore& templates = World::current()->templates();
  for (int level = 1; level <= kMap0Levels; ++level) details.emplace_back(templates.Find(MapDetailName(level)));
  return details;
}

}  // namespace content
