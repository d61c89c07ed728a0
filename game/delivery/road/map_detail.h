#pragma once
#include <string>
#include <vector>

#include "game/base/game_namespace.h"
#include "game/delivery/triggers/end_road_go.h"
#include "game/delivery/triggers/give_package_go.h"

namespace game {

// One level's content inside a map scene: where the level starts, its customers, the end of the
// road, the mission text and day or night. A map holds one template per level; details are
// authored in blocks of kLevelsPerBlock levels.
class MapDetail : public Behaviour {
 public:
  int activeLvl = 0;  // the level this detail serves (the hand-over record's `level`)
  std::string selectedStartWayID;  // wayID of the lane where the level starts
  Ref<EndRoadGO> endRoadGO;
  std::string missionStr;  // shown by the HUD when not empty
  std::vector<Ref<GivePackageGO>> givePackageGOs;
  bool isNight = false;

  static constexpr int kLevelsPerBlock = 40;

  // After a puzzle: marks the customer whose puzzle id the hand-over record carries as done or
  // failed. Nothing when no puzzle is pending or no customer carries the id.
  void _SetGivePackagePuzzle();

  // Authoring, editor command "Shift level": moves the detail to the next block of levels,
  // collects its customers (active ones, in search order) and renames its object
  // "Map_Detail_Level_(<level>)".
  void AddLevel();

  const NamedOperations* Operations() const override;
};

}  // namespace game
