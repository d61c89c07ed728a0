/*
 * Puts together the end-of-level record from the hand-over record, the traffic manager's start
 * time and the caller's result strings, and runs the analytics call as a coroutine of the calling
 * screen.
 */
#include "game/levels/screens/level_summary.h"

#include "game/delivery/traffic/vehicle_traps_manager.h"
#include "game/services/data_log_manager.h"

namespace game {

// Both ends of the run must carry the same offset, or Duration would be hours out.
DateTime LevelSummary::EndTimeNow() { return Clock::UtcNow().AddHours(VehicleTrapsManager::kStartTimeOffsetHours); }

std::string LevelSummary::Duration(DateTime start, DateTime end) {
  // The cast drops the fraction, so 75.9 s gives "75".
  return std::to_string(static_cast<long long>((end - start).TotalSeconds()));
}

void LevelSummary::Send(Behaviour& sender, const DeliveryDataTransferObj* record, DateTime endTime,
                        const std::string& isWin, const std::string& stars, const std::string& cash) {
  DataLogManager* log = DataLogManager::Instance();
  if (!log) return;
  const VehicleTrapsManager* traffic = VehicleTrapsManager::Instance();
  // With start equal to end the duration reads "0".
  const DateTime start = traffic ? traffic->startTime : endTime;
  const std::string none;
  sender.StartCoroutine(log->SendOndrelLevelSumaryLog(
      record ? record->level : 0, start.ToString(kTimeFormat), endTime.ToString(kTimeFormat), Duration(start, endTime),
      isWin, stars, cash, record ? record->playerHeadID : none, record ? record->playerBodyID : none,
      record ? record->vehicleID : none));
}

}  // namespace game
