/*
 * Moves traffic cars between three lists: parked copies that were never out, the pool of returned
 * cars, and the cars on the roads. Set-up collects the active cars, parks copies, reserves room
 * and turns spawning on; after that each Update runs one spawn step, which settles a side, a lane
 * and a car in that order. A car handed out leaves its old list before it enters spawnedVehicles,
 * and _AddVehicleToUnused is the way back. Beside this, a coroutine started in OnEnable prunes
 * gone markers from the registered sensors at the end of a frame.
 */
#include "game/delivery/traffic/vehicle_traps_manager.h"

#include <algorithm>

#include "engine/core/world/world.h"
#include "engine/physics/physics.h"
#include "game/delivery/road/map.h"
#include "game/delivery/traffic/vehicle_trap_sensor.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/vehicle/vehicles_manager.h"

namespace game {

namespace {

template <class T>
void EraseRef(std::vector<Ref<T>>& list, const T* item) {
  std::erase_if(list, [item](const Ref<T>& entry) { return entry.get() == item; });
}

}  // namespace

void VehicleTrapsManager::_GameplaySetup() {
  startTime = Clock::UtcNow().AddHours(kStartTimeOffsetHours);
  // Runs before _FillPool and finds active cars only, so parked copies, which are disabled, do not
  // slip into the pool.
  for (VehicleTrap* car : GetComponentsInChildren<VehicleTrap>()) _AddVehicleToUnused(car);
  _FillPool();
  // Every car made may be out or pooled at once: room for all of them, so neither list grows in a run.
  const size_t cars = parkedVehicles.size() + unusedVehicles.size() + spawnedVehicles.size() + static_cast<size_t>(std::max(spawnLimit, 0));
  unusedVehicles.reserve(cars);
  spawnedVehicles.reserve(cars);
  sensors_.reserve(sensors_.size() + GetComponentsInChildren<VehicleTrapSensor>(true).size());
  const DeliveryMapManager* maps = DeliveryMapManager::Instance();
  // Without a map the extent stays empty. The loops below reach every pooled and parked car; a car
  // copied later, in _SpawnVehicle, reserves its own paths there.
  lanes_ = maps && maps->spawnedMap ? LargestLane(maps->spawnedMap->wayDetectors) : LaneExtent{};
  for (const Ref<VehicleTrap>& car : unusedVehicles) {
    if (car) car->ReservePaths(lanes_);
  }
  for (const ParkedCar& parked : parkedVehicles) {
    if (parked.car) parked.car->ReservePaths(lanes_);
  }
  curSpawnDelay = 0;
  activeSpawn = true;
  warnedNoTemplate_ = false;
}

void VehicleTrapsManager::_AddVehicleToUnused(VehicleTrap* vehicles) {
  if (!vehicles) return;
  vehicles->gameObject()->SetActive(false);
  vehicles->transform()->SetParent(transform(), true);
  const bool pooled = std::any_of(unusedVehicles.begin(), unusedVehicles.end(),
                                  [vehicles](const Ref<VehicleTrap>& car) { return car.get() == vehicles; });
  if (!pooled) unusedVehicles.emplace_back(vehicles);
  EraseRef(spawnedVehicles, vehicles);
}

void VehicleTrapsManager::_FillPool() {
  // Entries whose car is gone must not count towards poolSize, and BuildPhysicsOfParked uses the
  // cars without a null check.
  std::erase_if(parkedVehicles, [](const ParkedCar& parked) { return !parked.car; });
  // Taken after the erase, so it is the index of the first car added below.
  const size_t before = parkedVehicles.size();
  for (const TemplateRef<VehicleTrap>& prefab : vehicleTrapPrefabs) {
    if (!prefab) continue;
    // Counts what is already parked, so a repeated set-up only tops up: with poolSize 3 and one
    // copy left, two are made. A template listed twice gets no second batch.
    auto parked = std::count_if(parkedVehicles.begin(), parkedVehicles.end(),
                                [&prefab](const ParkedCar& p) { return p.tmpl == prefab.tmpl; });
    for (; parked < poolSize; ++parked) {
      GameObject* copy = Object::Instantiate(prefab.tmpl, transform());
      // A failed copy, or one without a VehicleTrap, ends the work for this template only; the
      // next one is still tried.
      if (!copy) break;
      copy->SetActive(false);
      VehicleTrap* car = copy->GetComponent<VehicleTrap>();
      if (!car) {
        Object::Destroy(copy);
        break;
      }
      parkedVehicles.push_back({prefab.tmpl, car});
    }
  }
  BuildPhysicsOfParked(before);
}

// The physics of a car (its shapes and Bullet objects) is built the first time it is enabled and
// kept while it is disabled. Built here, with no step between enabling and disabling, so no
// contact, frame or draw sees the cars, a car's first time out costs what any later one does.
void VehicleTrapsManager::BuildPhysicsOfParked(size_t from) {
  // Below an inactive object a car would not become active by SetActive, so nothing could be
  // built.
  if (from >= parkedVehicles.size() || !gameObject()->activeInHierarchy()) return;
  for (size_t i = from; i < parkedVehicles.size(); ++i) parkedVehicles[i].car->gameObject()->SetActive(true);
  Physics::SyncTransforms();
  for (size_t i = from; i < parkedVehicles.size(); ++i) parkedVehicles[i].car->gameObject()->SetActive(false);
}

VehicleTrap* VehicleTrapsManager::TakeParked(const Template* tmpl) {
  for (auto it = parkedVehicles.begin(); it != parkedVehicles.end(); ++it) {
    if (it->tmpl != tmpl || !it->car) continue;
    // Read out before the erase destroys the entry; the loop is left at once because the iterator
    // is no longer valid.
    VehicleTrap* car = it->car.get();
    parkedVehicles.erase(it);
    return car;
  }
  return nullptr;
}

void VehicleTrapsManager::_Clear() {
  for (VehicleTrap* car : GetComponentsInChildren<VehicleTrap>()) _AddVehicleToUnused(car);
}

void VehicleTrapsManager::_SpawnVehicle() {
  const VehiclesManager* vehicles = VehiclesManager::Instance();
  const DeliveryMapManager* maps = DeliveryMapManager::Instance();
  if (!activeSpawn || !vehicles || !vehicles->spawnedPlayer || !maps || !maps->spawnedMap) return;
  // Cars destroyed while out would otherwise hold a place against spawnLimit for good.
  std::erase_if(spawnedVehicles, [](const Ref<VehicleTrap>& car) { return !car; });
  if (static_cast<int>(spawnedVehicles.size()) >= spawnLimit) return;
  curSpawnDelay -= Time::deltaTime();
  if (curSpawnDelay >= 0) return;
  // Restarted before a lane is looked for, so a failed try also waits the full delay instead of
  // searching again every frame. The overshoot is not carried over: a timer at -0.01 restarts at
  // exactly spawnDelay.
  curSpawnDelay = spawnDelay;

  sideNum = SideOfDraw(Random::Range(0, 100));
  selectedWay = _GetWayDetector();
  if (!selectedWay) return;
  // A car put out inside another would stand in its sensors and it in the new one's; with both
  // waiting on the other neither moves again, and every later car piles up there too.
  if (EntryTaken(*selectedWay)) return;

  // Sources are tried from cheapest to dearest: a returned car, then a parked copy of the drawn
  // template, then a new copy.
  if (VehicleTrap* pooled = _GetUnusedVehicle()) {
    PutOut(pooled, selectedWay.get());
    return;
  }
  TemplateRef<VehicleTrap> prefab = _GetVehiclePrefab();
  if (!prefab) return;
  if (VehicleTrap* parked = TakeParked(prefab.tmpl)) {
    PutOut(parked, selectedWay.get());
    return;
  }
  const Transform* lane = selectedWay->transform();
  GameObject* copy = Object::Instantiate(prefab.tmpl, lane->position(), lane->rotation(), transform());
  if (VehicleTrap* car = copy ? copy->GetComponent<VehicleTrap>() : nullptr) {
    car->ReservePaths(lanes_);
    car->curWayID = selectedWay->wayID;
    spawnedVehicles.emplace_back(car);
  }
}

void VehicleTrapsManager::OnEnable() { StartCoroutine(SweepSensorsEachFrame()); }

void VehicleTrapsManager::AddSensor(VehicleTrapSensor* sensor) {
  // Null and already listed sensors are ignored, so adding one twice does not make it swept twice.
  if (sensor && std::none_of(sensors_.begin(), sensors_.end(), [sensor](const Ref<VehicleTrapSensor>& s) { return s.get() == sensor; })) {
    sensors_.emplace_back(sensor);
  }
}

void VehicleTrapsManager::RemoveSensor(const VehicleTrapSensor* sensor) {
  std::erase_if(sensors_, [sensor](const Ref<VehicleTrapSensor>& s) { return !s || s.get() == sensor; });
}

Coroutine VehicleTrapsManager::SweepSensorsEachFrame() {
  for (;;) {
    co_await WaitForEndOfFrame{};
    // An entry is gone only once its object was deactivated or destroyed, and each of those
    // moves the tree on; otherwise the lists hold what the last sweep left, but new markers.
    const uint64_t tree = World::current()->treeVersion();
    if (!markerTaken_ && tree == sweptTree_) continue;
    // Both marks are stored before the lists are walked, so a marker taken in or a tree change
    // during the sweep makes another one due.
    markerTaken_ = false;
    sweptTree_ = tree;
    // Walks by index with the size read on each pass, so no iterator is held that a change to
    // sensors_ could invalidate.
    for (size_t i = 0; i < sensors_.size(); ++i) {
      if (sensors_[i]) sensors_[i]->ForgetGoneMarkers();
    }
  }
}

// The bounds are exclusive: 29 gives ahead, 30 left, 60 right and 90 behind. The results must
// match the cases in _GetWayDetector.
int VehicleTrapsManager::SideOfDraw(int r) { return r < 30 ? 0 : r < 60 ? 2 : r < 90 ? 3 : 1; }

bool VehicleTrapsManager::EntryTaken(const WayDetector& lane) const {
  if (entryClearance <= 0) return false;
  const Vector3 entry = lane.transform()->position();
  return std::any_of(spawnedVehicles.begin(), spawnedVehicles.end(), [this, entry](const Ref<VehicleTrap>& car) {
    if (!car || !car->gameObject()->activeInHierarchy()) return false;
    // Measured from the body, since that can stand away from the car's root; the root serves only
    // when there is no body.
    const Transform* body = car->meshContainer ? car->meshContainer.get() : car->transform();
    return Vector3::Distance(body->position(), entry) < entryClearance;
  });
}

// The caller has already taken the car out of the pool or the parked list; here it only joins
// spawnedVehicles.
void VehicleTrapsManager::PutOut(VehicleTrap* car, const WayDetector* lane) {
  car->curWayID = lane->wayID;
  car->transform()->SetPositionAndRotation(lane->transform()->position(), lane->transform()->rotation());
  // The body still stands where the car's last life ended; until the car places itself it would
  // be seen, and touch the player, there.
  if (car->meshContainer) car->meshContainer->SetLocalPositionAndRotation({}, Quaternion::identity());
  // Enabled last, so whatever runs on enabling finds the lane id and both poses already set.
  car->gameObject()->SetActive(true);
  spawnedVehicles.emplace_back(car);
}

WayDetector* VehicleTrapsManager::_GetWayDetector() {
  // Cleared before the early return, so no candidates of an earlier spawn remain when there is no
  // vehicle or map.
  wayList.clear();
  const VehiclesManager* vehicles = VehiclesManager::Instance();
  const DeliveryMapManager* maps = DeliveryMapManager::Instance();
  const Vehicles* player = vehicles ? vehicles->spawnedVehicle.get() : nullptr;
  if (!player || !maps || !maps->spawnedMap) return nullptr;
  const Transform* v = player->transform();
  for (const Ref<WayDetector>& lane : maps->spawnedMap->wayDetectors) {
    if (!lane) continue;
    const Transform* w = lane->transform();
    // In the vehicle's own frame, so the sides turn with it. Take an unscaled vehicle at the
    // origin facing +z: an entry at (-10, 0, 0) with forward +x has p.x = -10 and u = -1, so it is
    // a left candidate. An entry at (0, 0, 40) with forward +z has p.z = 40 and u = 1, so it is
    // one ahead.
    const Vector3 p = v->InverseTransformPoint(w->position());
    const Vector3 d = (w->position() - v->position()).normalized();  // zero when closer than 1e-5
    // A zero direction makes u zero, which fails every case below, so an entry right at the
    // vehicle is never chosen.
    const float u = Vector3::Dot(d, w->forward());
    bool candidate = false;
    switch (sideNum) {
      case 0: candidate = p.z > kAheadDistance && u > 0; break;
      case 1: candidate = p.z < -kSideDistance && u < 0; break;
      case 2: candidate = p.x < -kSideDistance && u < 0; break;
      case 3: candidate = p.x > kSideDistance && u < 0; break;
      default: break;
    }
    if (candidate) wayList.push_back(lane);
  }
  return _SelectClosest(v->position(), wayList);
}

WayDetector* VehicleTrapsManager::_SelectClosest(Vector3 checkPos, const std::vector<Ref<WayDetector>>& wList) {
  WayDetector* best = nullptr;
  float bestDistance = 0;
  for (const Ref<WayDetector>& lane : wList) {
    if (!lane) continue;
    const float distance = Vector3::Distance(lane->transform()->position(), checkPos);
    // The first lane is taken whatever its distance, which is why bestDistance can start at 0;
    // after that only a strictly nearer one replaces it.
    if (!best || distance < bestDistance) {
      best = lane.get();
      bestDistance = distance;
    }
  }
  return best;
}

VehicleTrap* VehicleTrapsManager::_GetUnusedVehicle() {
  // Done before the draw, so the index can only land on a car that still exists.
  std::erase_if(unusedVehicles, [](const Ref<VehicleTrap>& car) { return !car; });
  if (unusedVehicles.empty()) return nullptr;
  const auto index = static_cast<size_t>(Random::Range(0, static_cast<int>(unusedVehicles.size())));
  VehicleTrap* car = unusedVehicles[index].get();
  unusedVehicles.erase(unusedVehicles.begin() + static_cast<std::ptrdiff_t>(index));
  return car;
}

TemplateRef<VehicleTrap> VehicleTrapsManager::_GetVehiclePrefab() {
  if (vehicleTrapPrefabs.empty()) {
    if (!warnedNoTemplate_) Debug::LogWarning("VehicleTrapsManager: no traffic car template and an empty pool; no car spawned");
    // Keeps the warning from repeating on every spawn try; _GameplaySetup clears it.
    warnedNoTemplate_ = true;
    return {};
  }
  // The drawn slot may itself hold no template, so the caller tests the result.
  return vehicleTrapPrefabs[static_cast<size_t>(Random::Range(0, static_cast<int>(vehicleTrapPrefabs.size())))];
}

}  // namespace game
