/*
 * Reports the state of a delivery run as one line of text. The figures come from the controller,
 * map and traffic singletons, while the last puzzle's outcome is read back from the world's log.
 * Any of the singletons may be absent, so each is tested before use.
 */
#include "content/run_summary.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/world/world.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/run/delivery_map_manager.h"
#include "game/delivery/traffic/vehicle_traps_manager.h"

namespace content {

namespace {
// Null when there is no map manager, no spawned map or no detail on it; both callers test for
// that.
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

namespace {
// The last puzzle a customer took back, from its line "Puzzle <id> Done" (or "Failed"):
// ", puzzle <id> done"; nothing when no puzzle ended.
std::string LastPuzzle(engine::World& world) {
  constexpr std::string_view kPrefix = "Puzzle ";
  std::string found;
  for (const engine::LogLine& line : world.log().Snapshot()) {
    const std::string& m = line.message;
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with test.
    if (m.rfind(kPrefix, 0) != 0) continue;
    const size_t space = m.find(' ', kPrefix.size());
    if (space == std::string::npos) continue;
    // The outcome is the whole rest of the line: "Puzzle m01 Done" gives id "m01" and "Done",
    // while "Puzzle m01 Done again" is skipped.
    const std::string outcome = m.substr(space + 1);
    if (outcome != "Done" && outcome != "Failed") continue;
    // Overwrites any earlier match, so the last matching line of the snapshot wins.
    found = ", puzzle " + m.substr(kPrefix.size(), space - kPrefix.size()) + (outcome == "Done" ? " done" : " failed");
  }
  return found;
}
}  // namespace

std::string RunSummary(engine::World& world) {
  game::DeliveryController* run = game::DeliveryController::Instance();
  if (!run) return "no delivery run";
  const game::MapDetail* detail = CurrentDetail();
  const int level = game::DeliveryController::CurrentLevel();
  const size_t customers = detail ? detail->givePackageGOs.size() : 0;
  // Every car object the spawner made is either out or pooled.
  const game::VehicleTrapsManager* traffic = game::VehicleTrapsManager::Instance();
  const size_t out = traffic ? traffic->spawnedVehicles.size() : 0;
  const size_t made = traffic ? out + traffic->unusedVehicles.size() : 0;
  char text[256];
  // Longer text would be cut to fit the buffer; the puzzle and traffic parts are appended to the
  // string afterwards, outside that limit.
  std::snprintf(text, sizeof text, "level %d: packages delivered %d of %zu (picked up %d), crashes %d, play time %.1f s, end of the road %s",
                level, run->deliveryDoneCount, customers, run->deliveryInBag, run->crashCount, run->playTime,
                ReachedEndOfRoad() ? "reached" : "not reached");
  std::string summary = text;
  const std::string puzzle = LastPuzzle(world);
  if (!puzzle.empty()) summary += puzzle + ", puzzle cash " + std::to_string(run->puzzleCash);
  summary += "; traffic: " + std::to_string(made) + " cars made, " + std::to_string(out) + " out";
  return summary;
}

}  // namespace content
