#pragma once
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera/camera.h"
#include "engine/ui/ui.h"
#include "game/levels/flow/level_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/data_log_manager.h"
#include "game/town/buildings/building_manager.h"
#include "game/town/buttons/building_interactions_pool.h"
#include "game/town/dialog/my_tower_confirm.h"
#include "game/town/hud/my_tower_hud.h"
#include "tests/harness/test_world.h"

namespace game::testing {

// The ad network's side of the town: banners asked for, interstitials replaced.
class RecordingAds : public AdsManager {
 public:
  int banners = 0;
  int interstitialsReplaced = 0;
  int interstitialsShown = 0;
  void RequestBanner() override { ++banners; }
  void DestroyInterstitialAd() override { ++interstitialsReplaced; }
  void ShowInterstitialAd() override { ++interstitialsShown; }
};

// The analytics side: leaderboard updates and the wallet's money-flow records by action id.
class RecordingLog : public DataLogManager {
 public:
  int leaderboardUpdates = 0;
  std::vector<std::string> moneyActions;
  void UpdateLeaderboard() override { ++leaderboardUpdates; }
  void SendOndrelMoneyFlowLog(const std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&, const std::string& actionId) override {
    moneyActions.push_back(actionId);
  }
};

// The level table every test building uses: unlock 0 stars 3,000; level 2 10 stars 6,000;
// level 3 20 stars 12,000; a fourth entry never bought; earning 100, 250, 500 (1,000).
inline constexpr const char* kType = "test building";

// A small town in a scene of its own: a camera, a canvas with the button pool (groups of three
// buttons), the dialog and the HUD, then the manager over the buildings named in `ids`. The
// persistent recording ads and analytics managers and the level flow stand beside it. Prefs set
// before Open() are what the town loads.
class TownTest : public ::testing::Test {
 public:
  TownTest();

  // Loads the town scene and runs its first frame.
  void Open();
  // Leaves the town for the menu (the manager saves every building), then forgets all prefs.
  void CloseAndForget();
  // What a building stores, written (and saved) before Open().
  void Store(const std::string& id, int unlock, int level, std::optional<std::string> lastCollect);
  // Stored before Open(): the highest level reached and a star total spread over its levels.
  void StoreStars(int total, int highestLevel = 10);
  void SetCash(int cash);
  BuildingMap& B(const std::string& id) { return *manager->GetBuildingById(id); }
  // Which of a building's three buttons show, as "unlock", "upgrade", "collect" or "".
  std::string Shown(const std::string& id);
  // A tap through the event system at the centre of a UI rectangle, and the frames it takes.
  void Tap(engine::RectTransform* rect);

  engine::testing::TestWorld tw;
  std::vector<std::string> ids{"bakery", "garage"};
  std::vector<std::string> untyped;  // of `ids`, the buildings left without a type
  MoneyDisplayData* money = nullptr;
  MyTowerEventsController* hub = nullptr;
  RecordingAds* ads = nullptr;
  RecordingLog* log = nullptr;
  LevelController* flow = nullptr;
  BuildingManager* manager = nullptr;
  MyTowerConfirm* confirm = nullptr;
  MyTowerHUD* hud = nullptr;
  BuildingInteractionsPool* pool = nullptr;
  engine::Camera* camera = nullptr;
};

// The prefs a killed process leaves for the next one: taken after SimulateKill, given to a fresh
// world.
struct SavedPrefs {
  std::map<std::string, int> ints;
  std::map<std::string, std::string> strings;
  static SavedPrefs Take(const std::vector<std::string>& intKeys, const std::vector<std::string>& stringKeys);
  void Restore() const;
};

}  // namespace game::testing
