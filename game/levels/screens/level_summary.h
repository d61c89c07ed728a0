#pragma once
#include <string>

#include "game/base/game_namespace.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace game {

// The level summary record that the win and fail screens send when a level ends, through the
// analytics manager's SendOndrelLevelSumaryLog, started on the screen itself.
struct LevelSummary {
  static constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";

  // Now, in the time zone of the run's start time (UTC+7).
  static DateTime EndTimeNow();
  // The whole seconds from start to end ("75" for a 75 s run).
  static std::string Duration(DateTime start, DateTime end);

  // Sends the record of the level in `record` (its level and its hat, body and vehicle ids),
  // from the run's start time (the traffic manager's) to `endTime`. Nothing without an
  // analytics manager; with no traffic manager the run counts as starting at `endTime`.
  static void Send(Behaviour& sender, const DeliveryDataTransferObj* record, DateTime endTime, const std::string& isWin,
                   const std::string& stars, const std::string& cash);
};

}  // namespace game
