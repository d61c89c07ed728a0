/*
 * Turns a map description into a tree of game objects and records in BuiltMap what was made and
 * which tile it came from. Each tile is planned first, then gets its road piece, surface, lanes
 * and markers; scenery, ground, lights and traffic lights follow. Lanes start out with splines
 * only. Once all objects exist, a last pass over the recorded lanes bakes those splines into point
 * lists, and the map then generates the ids.
 */
#include "content/maps/map_builder.h"

#include <algorithm>

#include "content/maps/map_layers.h"
#include "content/maps/map_visuals.h"
#include "content/maps/night_lamps.h"
#include "content/maps/piece_plan.h"
#include "content/maps/traffic_builder.h"
#include "engine/extras/spline/bezier_spline.h"
#include "engine/physics/box_collider.h"
#include "engine/render/light/light.h"
#include "game/delivery/road/road_collider.h"
#include "game/delivery/triggers/trap_hit.h"
#include "game/delivery/triggers/way3_trap.h"

namespace content::maps {

using engine::BezierPoint;
using engine::BezierSpline;
using engine::BoxCollider;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kCircleHandle = 0.5523f;  // of the radius: a cubic Bezier quarter circle

GameObject* Child(Transform* parent, const std::string& name, Vector3 localPosition = {}) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(localPosition);
  return go;
}

BoxCollider* Box(GameObject* go, Vector3 size, Vector3 center, bool trigger) {
  auto* box = go->AddComponent<BoxCollider>();
  box->SetSize(size);
  box->SetCenter(center);
  box->SetIsTrigger(trigger);
  return box;
}

// A spline child of the lane entry, in the entry's local space.
BezierSpline* AddSpline(game::WayDetector* lane, const std::string& name, const PathPlan& path) {
  auto* spline = Child(lane->transform(), name)->AddComponent<BezierSpline>();
  if (path.turn) {
    // A turn leaves the entry along +z and ends heading sideways, one radius forward and one to
    // the side. With radius 5 and side -1 it ends at (-5, 0, 5), and both handles are about 2.76
    // long.
    const float k = kCircleHandle * path.radius;
    spline->SetPoints({BezierPoint::Smooth({}, {0, 0, k}),
                       BezierPoint::Smooth({path.side * path.radius, 0, path.radius}, {path.side * k, 0, 0})});
  } else {
    const Vector3 end{0, 0, path.length};
    // Handles of a third of the length space the control points evenly, so the curve advances at a
    // constant rate: a length of 9 puts them at 0, 3, 6 and 9.
    spline->SetPoints({BezierPoint::Smooth({}, end / 3), BezierPoint::Smooth(end, end / 3)});
  }
  return spline;
}

// Places the lane in world space: plan.entry is a flat offset from the piece's centre, its y goes
// to world z, and the height is set to 0. A centre of (20, 0, 10) with entry (1, -5) gives (21, 0,
// 5). The trigger box starts at the entry and runs colliderDepth into the tile, spanning heights
// -0.5 to 0.8.
game::WayDetector* BuildLane(const MapDesc& map, game::RoadPath* road, const LanePlan& plan) {
  GameObject* go = GameObject::Create(plan.name, road->transform());
  const Vector3 centre = road->transform()->position();
  go->transform()->SetPositionAndRotation({centre.x + plan.entry.x, 0, centre.z + plan.entry.y}, Quaternion::Euler(0, plan.heading, 0));
  go->SetLayer(kRoadLayer);
  // Reaching below the road and short of a vehicle's probe raised by one unit, which casts down.
  Box(go, {map.roadWidth, 1.3f, plan.colliderDepth}, {0, 0.15f, plan.colliderDepth / 2}, true);
  auto* lane = go->AddComponent<game::WayDetector>();
  lane->roadPath = road;
  lane->curveStraight = plan.curveStraight;
  if (plan.straight) lane->straightBeziers.emplace_back(AddSpline(lane, "Straight", *plan.straight));
  for (const PathPlan& turn : plan.turns) {
    lane->turnBeziers.emplace_back(AddSpline(lane, turn.side < 0 ? "TurnLeft" : "TurnRight", turn));
  }
  // The link goes both ways: the lane knows its road, and the road lists its lanes in plan order.
  road->wayDetectors.emplace_back(lane);
  return lane;
}

void BuildMarker(game::RoadPath* road, const MarkerPlan& plan, BuiltMap& built) {
  GameObject* go = Child(road->transform(), plan.name, plan.position);
  go->transform()->SetLocalRotation(Quaternion::Euler(0, plan.heading, 0));
  Box(go, plan.size, {}, plan.kind == MarkerKind::Way3Trap);
  // Any kind other than Way3Trap takes the else branch and becomes a solid, counted barrier, so a
  // new MarkerKind needs its own case here.
  if (plan.kind == MarkerKind::Way3Trap) {
    go->AddComponent<game::Way3Trap>();
    ++built.way3Traps;
  } else {
    go->AddComponent<game::TrapHit>();  // keeps its collider after a crash: the road stays closed
    ++built.barriers;
  }
}

// Planning comes first because it supplies the name, lanes and markers, and may add problems. A
// plan without lanes still yields a piece with its surface and look, and an entry in built.pieces.
void BuildPiece(const MapDesc& map, const TileDesc& tile, Transform* roads, BuiltMap& built, Problems& problems) {
  const PiecePlan plan = PlanPiece(map, tile, problems);
  GameObject* go = GameObject::Create(plan.name, roads);
  go->transform()->SetPosition(map.CellCentre(tile.at));
  auto* road = go->AddComponent<game::RoadPath>();
  built.pieces.push_back({road, tile.kind, TileWhere(tile)});

  // The box is 0.2 high and centred at -0.1, so its top lies level with the piece's origin.
  GameObject* surface = Child(go->transform(), "Surface", {0, -0.1f, 0});
  surface->SetLayer(kGroundLayer);
  Box(surface, {map.tileSize, 0.2f, map.tileSize}, {}, false);
  surface->AddComponent<game::RoadCollider>()->roadPath = road;
  AddRoadLook(map, tile, go->transform());

  for (const LanePlan& lane : plan.lanes) built.lanes.push_back({BuildLane(map, road, lane), lane.where});
  for (const MarkerPlan& marker : plan.markers) BuildMarker(road, marker, built);
}

void BuildGround(const MapDesc& map, Transform* root) {
  int minCol = 0, maxCol = 0, minRow = 0, maxRow = 0;
  // The first cell sets all four bounds, so a town lying away from cell (0, 0) does not stretch
  // the ground back to it. With neither tiles nor scenery the bounds stay at 0 and the ground
  // surrounds that one cell.
  bool first = true;
  auto cover = [&](Cell c) {
    minCol = first ? c.col : std::min(minCol, c.col);
    maxCol = first ? c.col : std::max(maxCol, c.col);
    minRow = first ? c.row : std::min(minRow, c.row);
    maxRow = first ? c.row : std::max(maxRow, c.row);
    first = false;
  };
  for (const TileDesc& tile : map.tiles) cover(tile.at);
  for (const SceneryDesc& item : map.scenery) cover(item.cell);
  // One tile of margin all round; its top just under the road surfaces.
  const float s = map.tileSize;
  // These are the centres of the outermost margin cells, so the box adds one more tile size to
  // reach their outer edges. Columns 2 to 4 with tiles of 10 give centres 40 apart and a box 50
  // wide: three columns and two of margin.
  const Vector3 lo = map.CellCentre({minCol - 1, minRow - 1}), hi = map.CellCentre({maxCol + 1, maxRow + 1});
  // Centred at -0.55 with a height of 1, the top lies at -0.05.
  GameObject* ground = Child(root, "Ground", {(lo.x + hi.x) / 2, -0.55f, (lo.z + hi.z) / 2});
  ground->SetLayer(kGroundLayer);
  Box(ground, {hi.x - lo.x + s, 1, hi.z - lo.z + s}, {}, false);
  AddBoxLook(ground->transform(), {hi.x - lo.x + s, 1, hi.z - lo.z + s}, kGroundColor);
}

void BuildLights(const MapDesc& map, game::Map* target, BuiltMap& built) {
  Transform* root = target->transform();
  GameObject* sun = Child(root, "Sun", {0, 30, 0});
  sun->transform()->SetLocalRotation(Quaternion::Euler(map.lights.sunEuler));
  sun->AddComponent<engine::Light>()->SetType(engine::LightType::Directional);

  GameObject* lamps = Child(root, kStreetLampsName);
  for (const LampDesc& desc : map.lights.lamps) {
    const Vector3 centre = map.CellCentre(desc.cell);
    // The counter serves as both number and total: the first lamp is Lamp_0, and after the loop
    // built.lamps holds how many were made.
    GameObject* lamp = Child(lamps->transform(), "Lamp_" + std::to_string(built.lamps++),
                             {centre.x + desc.offset.x, desc.height, centre.z + desc.offset.y});
    auto* light = lamp->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Point);
    light->SetRange(desc.range);
    light->SetIntensity(desc.intensity);
    light->SetColor(desc.color);
    light->SetEnabled(false);  // day until a night level's detail switches it on
  }
  target->dayLightColor = map.lights.day;
  target->nightLightColor = map.lights.night;
  target->lightTargetMask = engine::LayerMask::Everything();
}

}  // namespace

std::string BuiltMap::WhereOf(const game::RoadPath* road) const {
  // The search compares object identity, not ids, so it still tells two pieces apart when their
  // ids are equal.
  for (const BuiltPiece& piece : pieces) {
    if (piece.road.get() == road) return piece.where;
  }
  return "";
}

std::string BuiltMap::WhereOf(const game::WayDetector* lane) const {
  for (const BuiltLane& entry : lanes) {
    if (entry.lane.get() == lane) return entry.where;
  }
  return "";
}

BuiltMap BuildMap(const MapDesc& map, Problems& problems) {
  BuiltMap built;
  GameObject* root = GameObject::Create(map.name);
  auto* target = root->AddComponent<game::Map>();
  built.map = target;
  target->mapName = map.name;

  Transform* roads = Child(root->transform(), "Roads")->transform();
  for (const TileDesc& tile : map.tiles) BuildPiece(map, tile, roads, built, problems);

  Transform* scenery = Child(root->transform(), "Scenery")->transform();
  for (const SceneryDesc& item : map.scenery) {
    const Vector3 centre = map.CellCentre(item.cell);
    // Raised by half its height so that it stands on height 0: an item 6 high is centred at 3. The
    // offset's y moves it along world z.
    GameObject* go = Child(scenery, item.name, {centre.x + item.offset.x, item.size.y / 2, centre.z + item.offset.y});
    go->SetLayer(kSceneryLayer);
    Box(go, item.size, {}, false);
    AddBoxLook(go->transform(), item.size, kSceneryColor);
    ++built.scenery;
  }
  BuildGround(map, root->transform());
  BuildLights(map, target, built);
  built.trafficLights = BuildTrafficLights(map, root->transform());
  // Created empty; a level's detail goes in later.
  target->mapDetailContainer = Child(root->transform(), "MapDetailContainer")->transform();

  // The designer's passes: bake every lane, then generate the ids.
  for (const BuiltLane& entry : built.lanes) {
    // Baking reads the splines BuildLane attached, so it waits until the pieces are complete.
    entry.lane->genInfos = true;
    entry.lane->_GenerateInfos();
  }
  target->_SetIndex();
  return built;
}

}  // namespace content::maps
