/*
 * Builds a level inside a loaded map scene whenever the level flow announces a change, and holds
 * the editor commands that prepare the scene. The set-up passes its result on through
 * spawnedMapDetail, which decides the lighting, the start lane and whether a run is set up at all.
 * The lane ids written by the authoring command are the ones the start-lane search compares.
 */
#include "game/delivery/road/map.h"

#include <map>

#include "engine/render/light/light.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/traffic/vehicle_traps_manager.h"
#include "game/foundation/helpers.h"
#include "game/levels/flow/level_controller.h"

namespace game {

// The subscription lasts until OnDestroy removes the same pair of object and method; without that
// the event would go on calling a destroyed map.
void Map::Awake() { LevelController::OnLevelChanged.Add(this, &Map::_GameplaySetup); }

void Map::OnDestroy() { LevelController::OnLevelChanged.Remove(this, &Map::_GameplaySetup); }

void Map::_GameplaySetup() {
  // Registered before the detail exists, because SetLightOnNight reaches the night flag through
  // this pointer.
  if (DeliveryMapManager* manager = DeliveryMapManager::Instance()) manager->spawnedMap = this;
  _SpawnMapDetail();
  _GetStartWayDetector();
  if (spawnedMapDetail) spawnedMapDetail->_SetGivePackagePuzzle();
  if (VehicleTrapsManager* traffic = VehicleTrapsManager::Instance()) traffic->_GameplaySetup();
}

void Map::_SpawnMapDetail() {
  Helpers::DestroyChildren(mapDetailContainer.get());
  // Reset before the early return, so that a map without templates does not keep pointing at the
  // destroyed detail. That return also leaves the lights as they were.
  spawnedMapDetail = nullptr;
  if (mapDetailPrefabs.empty()) return;
  const int level = DeliveryController::CurrentLevel();
  const Template* chosen = mapDetailPrefabs.front().tmpl;
  for (const TemplateRef<MapDetail>& candidate : mapDetailPrefabs) {
    // There is no break, so a later match replaces an earlier one: templates for levels 1, 2, 2
    // give the third at level 2 and the first at level 7.
    if (const MapDetail* detail = candidate.Get(); detail && detail->activeLvl == level) chosen = candidate.tmpl;
  }
  if (GameObject* copy = Object::Instantiate(chosen, mapDetailContainer.get())) {
    spawnedMapDetail = copy->GetComponent<MapDetail>();
  }
  // Without a detail the scene gets the day colour.
  SetLightColor(spawnedMapDetail && spawnedMapDetail->isNight);
}

void Map::_GetStartWayDetector() {
  if (!spawnedMapDetail) return;
  for (const Ref<WayDetector>& lane : wayDetectors) {
    if (!lane || lane->wayID != spawnedMapDetail->selectedStartWayID) continue;
    // Stored before the controller is called, so that the run's set-up can already find the start
    // lane here.
    startWayDetector = lane;
    if (DeliveryController* controller = DeliveryController::Instance()) controller->_SpawnedMapGamePlaysetup();
    return;
  }
}

void Map::SetLightColor(bool isNight) {
  for (Light* light : GetComponentsInChildren<Light>()) {
    light->SetShadows(LightShadows::Soft);
    light->SetShadowStrength(0.5f);
    light->SetShadowBias(0);
    light->SetShadowNormalBias(0);
    light->SetShadowNearPlane(0.2f);
    light->SetColor(isNight ? nightLightColor : dayLightColor);
    light->SetCullingMask(lightTargetMask);
  }
}

void Map::SetLightData() { SetLightColor(true); }

namespace {
// Warns once per id that more than one object carries.
template <class T, class IdOf>
void WarnDuplicates(const std::vector<Ref<T>>& items, IdOf idOf, const char* kind) {
  // Grouping by id gives one warning per shared id, in id order: objects A and B with id "1_2" are
  // listed together as "A, B".
  std::map<std::string, std::vector<std::string>> owners;
  // Each item is dereferenced untested, so the lists must hold no empty references; _SetIndex
  // fills them from found components only.
  for (const Ref<T>& item : items) owners[idOf(*item)].push_back(item->gameObject()->name());
  for (const auto& [id, names] : owners) {
    if (names.size() < 2) continue;
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    Debug::LogWarning(std::string("Generate ID: duplicate ") + kind + " id \"" + id + "\" on " + list);
  }
}
}  // namespace

void Map::_SetIndex() {
  roadPaths.clear();
  for (RoadPath* road : GetComponentsInChildren<RoadPath>()) {
    road->_GenID();
    roadPaths.emplace_back(road);
  }
  wayDetectors.clear();
  // Lane ids are built from positions, not from roadID, so they do not depend on the loop above.
  for (WayDetector* lane : GetComponentsInChildren<WayDetector>()) {
    lane->_GenID();
    wayDetectors.emplace_back(lane);
  }
  WarnDuplicates(roadPaths, [](const RoadPath& r) { return r.roadID; }, "road");
  WarnDuplicates(wayDetectors, [](const WayDetector& w) { return w.wayID; }, "lane");
}

const NamedOperations* Map::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<Map>({
      {"Generate ID", &Map::_SetIndex},
      {"Set light", &Map::SetLightData},
  });
  return &ops;
}

}  // namespace game
