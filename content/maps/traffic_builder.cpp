/*
 * Turns a map's traffic descriptions into scene objects in two steps: BuildTrafficLights puts the
 * lights under the map root, and AddWalkers later puts pedestrians and ducks under a level's
 * detail root. The steps meet only through object names: a walker finds its light by its path in
 * the spawned map, so the map with its lights has to be spawned before the walkers are added. Both
 * steps test each entry again with LightFits or PathFits and skip what does not fit, so the
 * helpers below them can rely on a matching tile.
 */
#include "content/maps/traffic_builder.h"

#include <cmath>

#include "content/maps/traffic_check.h"
#include "content/templates/traffic.h"
#include "engine/core/world/world.h"
#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/traffic/road_pass/road_pass_duck_trap.h"
#include "game/delivery/traffic/road_pass/road_pass_trap.h"
#include "game/delivery/traffic/traffic_light.h"
#include "game/delivery/traffic/traffic_light_detector.h"
#include "game/foundation/authoring.h"

namespace content::maps {

using namespace engine;
using game::authoring::Box;
using game::authoring::Child;
using game::authoring::Paint;

namespace {

constexpr float kPi = 3.14159265f;

MeshRenderer* Look(Transform* parent, const std::string& name, MeshPtr mesh, Vector3 localPosition, const MaterialPtr& material) {
  return game::authoring::Shape(parent, name, std::move(mesh), localPosition, material)->GetComponent<MeshRenderer>();
}

// Accepts the same lights that CheckTraffic reports no problem for; a cell without a tile fails
// before its kind or sides are read.
bool LightFits(const MapDesc& map, const TrafficLightDesc& light) {
  const TileDesc* tile = map.TileAt(light.cell);
  return tile && (tile->kind == PieceKind::ThreeWay || tile->kind == PieceKind::Crossroads) && tile->open.Has(light.side);
}

// The limit of two points is what PlacePath relies on: it compares the first point with the second
// and the last with the one before it. The tile test also lets PlacePath use the tile pointer
// directly.
bool PathFits(const MapDesc& map, const CrossingPath& path) {
  const TileDesc* tile = map.TileAt(path.cell);
  return tile && tile->kind == PieceKind::Straight && std::abs(path.along) <= map.tileSize / 2 && path.points.size() >= 2;
}

void BuildLight(const MapDesc& map, const TrafficLightDesc& desc, Transform* group) {
  const float h = map.tileSize / 2, w = map.roadWidth;
  const Vector2 out = Outward(desc.side);
  const Vector3 centre = map.CellCentre(desc.cell);
  // The middle of the ruled side: half a tile out from the centre, with the 2D y of `out` becoming
  // world z.
  const Vector3 edge{centre.x + out.x * h, 0, centre.z + out.y * h};
  // `out` is negated because cars enter against it. An outward (0, -1) gives atan2(0, 1), so 0
  // degrees, facing +z; an outward (1, 0) gives -90 degrees, facing -x.
  const float heading = std::atan2(-out.x, -out.y) * 180 / kPi;  // the driving direction, into the tile

  // The object stands at the edge, facing the driving direction; its local +x is the lane's side.
  GameObject* go = Child(group, TrafficLightObjectName(desc.name), edge);
  go->transform()->SetRotation(Quaternion::Euler(0, heading, 0));
  go->SetActive(false);  // filled before it wakes
  auto* light = go->AddComponent<game::TrafficLight>();
  light->delayTime = desc.period;
  light->isRed = desc.red;
  light->redOn = Paint("LampRedOn", Color(1, 0.1f, 0.08f, 1));
  light->redOff = Paint("LampRedOff", Color(0.3f, 0.08f, 0.08f, 1));
  light->greenOn = Paint("LampGreenOn", Color(0.15f, 1, 0.3f, 1));
  light->greenOff = Paint("LampGreenOff", Color(0.06f, 0.25f, 0.1f, 1));

  const float x = w / 2 + 0.6f;  // on the pavement
  const MaterialPtr metal = Paint("LightPole", Color(0.2f, 0.2f, 0.22f, 1));
  // Low enough for the chasing camera to show the lamps, which face the oncoming cars.
  Look(go->transform(), "Pole", Primitives::Cube({0.15f, 1.8f, 0.15f}), {x, 0.9f, -0.3f}, metal);
  Look(go->transform(), "Housing", Primitives::Cube({0.5f, 1.0f, 0.3f}), {x, 2.1f, -0.3f}, metal);
  // The starting materials follow desc.red, so the lamps agree with isRed before the first change.
  // The housing reaches from z -0.45 to -0.15, so centres at -0.47 put the lamps on its front,
  // toward cars that come from -z.
  light->redLight = Look(go->transform(), "RedLamp", Primitives::Sphere(0.19f), {x, 2.35f, -0.47f}, desc.red ? light->redOn : light->redOff);
  light->greenLight = Look(go->transform(), "GreenLamp", Primitives::Sphere(0.19f), {x, 1.85f, -0.47f}, desc.red ? light->greenOff : light->greenOn);

  GameObject* line = Child(go->transform(), "StopLine");
  // Covers the entering lane alone. With a road 4 wide the box is 1.9 wide around x 1.05, from 0.1
  // to 2.0, which leaves a gap of 0.1 to the centre line; in depth it runs from z -1 to 0, the
  // tile's edge.
  Box(line, {w / 2 - 0.1f, 1, 1}, {w / 4 + 0.05f, 0.5f, -0.5f}, true);
  line->AddComponent<game::TrafficLightDetector>()->trafficLight = light;
  // As wide as the trigger, and raised to between 0.02 and 0.04 above the object's origin so that
  // it lies just over the road.
  Look(line->transform(), "Stripe", Primitives::Cube({w / 2 - 0.1f, 0.02f, 0.3f}), {w / 4 + 0.05f, 0.03f, -0.2f},
       Paint("StopLineWhite", Color(0.95f, 0.95f, 0.95f, 1)));
  // Comes last, once the lamps, their materials and the detector's link to the light are all set.
  go->SetActive(true);
}

// The way points of a path, as children of `root`; `stretch` pushes both ends outward.
Transform* PlacePath(const MapDesc& map, const CrossingPath& path, GameObject* root, std::vector<Ref<Transform>>& points, float stretch) {
  const TileDesc* tile = map.TileAt(path.cell);
  // A straight tile has two opposite open sides, so an open north side means a north-south road
  // and a closed one an east-west road.
  const bool northSouth = tile->open.Has(Side::N);
  const Vector3 centre = map.CellCentre(path.cell);
  const Vector3 along = northSouth ? Vector3{0, 0, 1} : Vector3{1, 0, 0};
  const Vector3 across = northSouth ? Vector3{1, 0, 0} : Vector3{0, 0, 1};
  root->transform()->SetPosition(centre + along * path.along);
  for (size_t i = 0; i < path.points.size(); ++i) {
    float offset = path.points[i];
    // Only the two end points move, each away from its neighbour. With points {-2, 2} and a
    // stretch of 0.7 they become -2.7 and 2.7; listed as {2, -2} they become 2.7 and -2.7. A
    // stretch of 0 keeps the path as written.
    if (i == 0) offset += path.points[0] < path.points[1] ? -stretch : stretch;
    if (i + 1 == path.points.size()) offset += path.points[i] < path.points[i - 1] ? -stretch : stretch;
    GameObject* point = Child(root->transform(), "Point_" + std::to_string(i), across * offset);
    // Facing along the walk, toward the next point (the last one back toward the previous).
    const float dir = i + 1 < path.points.size() ? path.points[i + 1] - path.points[i] : path.points[i] - path.points[i - 1];
    // Only the sign of `dir` counts; two equal neighbouring points give 0, which is taken as
    // positive.
    const Vector3 facing = across * (dir < 0 ? -1.0f : 1.0f);
    point->transform()->SetRotation(Quaternion::Euler(0, std::atan2(facing.x, facing.z) * 180 / kPi, 0));
    points.emplace_back(point->transform());
  }
  return root->transform();
}

// Gives null when there is no manager, no spawned map or no child at that path. The path repeats
// the group and object names used by BuildTrafficLights, so a change of either name has to reach
// both places.
game::TrafficLight* FindSpawnedLight(const std::string& name) {
  game::DeliveryMapManager* manager = game::DeliveryMapManager::Instance();
  if (!manager || !manager->spawnedMap) return nullptr;
  Transform* found = manager->spawnedMap->transform()->Find(std::string(kTrafficLightsName) + "/" + TrafficLightObjectName(name));
  return found ? found->GetComponent<game::TrafficLight>() : nullptr;
}

GameObject* FromTemplate(const char* templateName, const std::string& name, Transform* parent) {
  const Template* tmpl = World::current()->templates().Find(templateName);
  // Tested before the object is created, so an unknown template leaves no empty object under the
  // parent.
  if (!tmpl) return nullptr;
  GameObject* go = GameObject::Create(name, parent);
  tmpl->Build(*go);
  return go;
}

}  // namespace

std::string TrafficLightObjectName(const std::string& lightName) { return "TrafficLight_" + lightName; }

int BuildTrafficLights(const MapDesc& map, Transform* mapRoot) {
  // A map without lights gets no group at all; one whose lights are all rejected still gets an
  // empty group.
  if (map.traffic.lights.empty()) return 0;
  Transform* group = Child(mapRoot, kTrafficLightsName)->transform();
  int built = 0;
  for (const TrafficLightDesc& desc : map.traffic.lights) {
    if (!LightFits(map, desc)) continue;
    BuildLight(map, desc, group);
    ++built;
  }
  return built;
}

void AddWalkers(GameObject& detailRoot, const MapDesc& map) {
  int n = 0;
  for (const CrossingDesc& crossing : map.traffic.crossings) {
    if (!PathFits(map, crossing.path)) continue;
    // `n` goes up only for crossings that fit, so the names run without gaps: if the first of
    // three is rejected, the others become Pedestrian_1 and Pedestrian_2.
    GameObject* go = FromTemplate(kPedestrianTemplate, "Pedestrian_" + std::to_string(++n), detailRoot.transform());
    // Ends the whole method, so without the pedestrian template no ducks are built either.
    if (!go) return;
    auto* walker = go->GetComponent<game::RoadPassTrap>();
    walker->speed = crossing.speed;
    walker->delayTime = crossing.wait;
    if (!crossing.light.empty()) walker->trafficLight = FindSpawnedLight(crossing.light);
    PlacePath(map, crossing.path, go, walker->movePoints, 0);
  }
  for (const DuckDesc& leaderDesc : map.traffic.ducks) {
    // Followers are skipped here and built with their leader below, so a follower whose leader is
    // unknown or rejected is not built.
    if (!leaderDesc.leader.empty() || !PathFits(map, leaderDesc.path)) continue;
    GameObject* go = FromTemplate(kDuckTemplate, "Duck_" + leaderDesc.name, detailRoot.transform());
    if (!go) return;
    auto* leader = go->GetComponent<game::RoadPassDuckTrap>();
    leader->speed = leaderDesc.speed;
    leader->delayTime = leaderDesc.wait;
    PlacePath(map, leaderDesc.path, go, leader->movePoints, 0);
    int place = 0;
    for (const DuckDesc& desc : map.traffic.ducks) {
      if (desc.leader != leaderDesc.name) continue;
      GameObject* followerGO = FromTemplate(kDuckTemplate, "Duck_" + desc.name, detailRoot.transform());
      auto* follower = followerGO->GetComponent<game::RoadPassDuckTrap>();
      // Speed, wait and path come from the leader, and those in the follower's own description are
      // ignored; only its gap and name are used.
      follower->speed = leaderDesc.speed;
      follower->delayTime = leaderDesc.wait;
      follower->followTarget = leader;
      // `place` counts the followers in file order. With gaps of 0.7 the first walks 0.7 beyond
      // each end of the leader's path and the second 1.4. The gap is the follower's own, so a
      // second one with a gap of 0.5 gets 1.0.
      PlacePath(map, leaderDesc.path, followerGO, follower->movePoints, desc.gap * static_cast<float>(++place));
    }
  }
}

}  // namespace content::maps
