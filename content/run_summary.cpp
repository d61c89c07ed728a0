#include "content/run_summary.h"

#include <cstdio>

#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/traffic/vehicle_traps_manager.h"

namespace content {

namespace {
const game::MapDetail* CurrentDetail() {
  game::DeliveryMapManager* maps = game::DeliveryMapManager::Instance();
  if (!maps || !maps->spawnedMap) return nullptr;
  return maps->spawnedMap->spawnedMapDetail.get();
}
}  // namespace

bool ReachedEndOfRoad() {
  const game::MapDetail* detail = CurrentDetail();
  return detail && detail->endRoadGO && detail->endRoadGO->onEndPosSet;
}

std::string RunSummary(engine::World&) {
  game::DeliveryController* run = game::DeliveryController::Instance();
  if (!run) return "no delivery run";
  const game::MapDetail* detail = CurrentDetail();
  const int level = run->deliveryDataTransferObj ? run->deliveryDataTransferObj->level : 0;
  const size_t customers = detail ? detail->givePackageGOs.size() : 0;
  // Every car object the spawner made is either out or pooled.
  const game::VehicleTrapsManager* traffic = game::VehicleTrapsManager::Instance();
  const size_t out = traffic ? traffic->spawnedVehicles.size() : 0;
  const size_t made = traffic ? out + traffic->unusedVehicles.size() : 0;
  char text[320];
  std::snprintf(text, sizeof text,
                "level %d: packages delivered %d of %zu (picked up %d), crashes %d, play time %.1f s, end of the road %s; traffic: %zu cars made, %zu out",
                level, run->deliveryDoneCount, customers, run->deliveryInBag, run->crashCount, run->playTime,
                ReachedEndOfRoad() ? "reached" : "not reached", made, out);
  return text;
}

}  // namespace content
