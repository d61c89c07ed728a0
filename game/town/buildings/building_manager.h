#pragma once
#include <string>
#include <vector>

#include "engine/render/camera/camera.h"
#include "game/base/game_namespace.h"
#include "game/foundation/money_display_data.h"
#include "game/town/buildings/building_map.h"
#include "game/town/my_tower_events_controller.h"

namespace game {

class MyTowerConfirm;

// The town's buildings: their state, loaded when the manager is created and kept in the
// preference store; the look of each level on the building's block; the answers to the town's
// events; the money through the wallet; and the floating button group over each building.
//
// Stored per building (id = buildingId): id + "_unlock" (1 unlocked), id + "_level", and
// id + "_lastCollect" (a UTC stamp, see CollectStamp); "BuildingCount" counts confirmed unlocks.
// Read only: the level flow's highest level and each level's "<n>_stars_".
//
// Earnings are a snapshot taken at load: one period per two whole hours since the last collect,
// at most four, at the level's rate. A stamp that is missing or unreadable counts from now.
// Stored levels outside the table are brought into it with a warning.
//
// Every payment writes the building's keys before the wallet's change, whose save commits both:
// a process killed afterwards keeps the building and the balance together. The confirm handlers
// apply a true response only while the test of the tap still holds (CanUnlock, CanUpgrade), so
// cash never goes below 0 and no level passes the top.
class BuildingManager : public Behaviour {
 public:
  static constexpr const char* kBuildingCountKey = "BuildingCount";

  Ref<MoneyDisplayData> m_moneyData;
  Ref<MyTowerEventsController> m_myTowerEventController;
  Ref<Camera> m_targetCamera;  // places the floating buttons
  std::vector<BuildingMap> m_buildingMaps;  // the order of every loop
  Ref<MyTowerConfirm> m_myTowerConfirm;
  // The player's star total, worked out when the town loads.
  static inline int starCounts = 0;

  // The first building with this exact id, or none.
  BuildingMap* GetBuildingById(const std::string& buildingID);

  // Whether the building can be unlocked (locked, stars, cash) or upgraded (unlocked, below the
  // top level, stars, cash for the next level) right now.
  bool CanUnlock(const BuildingMap& building) const;
  bool CanUpgrade(const BuildingMap& building) const;
  int UnlockedCount() const;

  // Listeners of the event hub and of the wallet.
  void CollectBuildingHandler(const std::string& id);
  void UnlockBuildingHandler(const std::string& id);
  void UpgradeBuildingHandler(const std::string& id);
  void ConfirmUnlockHandler(const std::string& id, bool response);
  void ConfirmUpgradeHandler(const std::string& id, bool response);
  void UpdateHelperViews();

  // The floating button groups: one from the pool for each building, following its block on
  // screen and showing the buttons that make sense now. A building without a group is skipped.
  void DrawHelpers();
  void DrawHelperPosition();
  void UpdateBuildingViewHelper(const std::string& buildingId, BuildingMap& building);

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void LoadBuildingsData();
  void SaveBuildingsData();
  void SaveBuildingData(BuildingMap& building);
  void ChangeBuildingMesh(BuildingMap& building, int targetBuildingLevel);
  // The three keys of the building, not yet saved.
  static void WriteBuildingKeys(const BuildingMap& building);
  // The building has a type with at least one entry; others are skipped everywhere.
  static bool HasTable(const BuildingMap& building);
  static const BuildingUpConditions* Entry(const BuildingMap& building, int index);
  int Cash() const { return m_moneyData ? m_moneyData->cash : 0; }
  void Subscribe(bool on);
};

}  // namespace game
