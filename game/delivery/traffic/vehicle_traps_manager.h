#pragma once
#include "game/base/static_instance.h"

namespace game {

// The traffic spawner: keeps a few traffic cars around the player's vehicle and records when the
// level was set up.
class VehicleTrapsManager : public StaticInstance<VehicleTrapsManager> {
 public:
  bool activeSpawn = false;
  int sideNum = 0;  // 0 ahead, 1 behind, 2 left, 3 right
  int spawnLimit = 5;
  float spawnDelay = 3;
  float curSpawnDelay = 0;
  DateTime startTime;  // UTC plus 7 hours, read by the end screens' level summary

  static constexpr double kStartTimeOffsetHours = 7;

  // Level set-up, called by the map: records the start time and starts spawning at once.
  void _GameplaySetup();
};

}  // namespace game
