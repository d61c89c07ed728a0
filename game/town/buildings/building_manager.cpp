/*
 * Carries each building from its stored keys to its look, its waiting cash and its floating
 * buttons. Awake sizes the button pool, loads everything and only then subscribes to the hub and
 * the wallet. A tap arrives as an unlock or upgrade event that just opens the confirm dialog; the
 * dialog's answer comes back through the hub to a confirm handler, which tests again, takes the
 * cash, writes the keys and then reports the change to the wallet. The wallet's OnMoneyChange
 * refreshes the buttons, while LateUpdate keeps them over their blocks.
 */
#include "game/town/buildings/building_manager.h"

#include <algorithm>

#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "game/foundation/number_format.h"
#include "game/foundation/ui_helpers.h"
#include "game/levels/flow/level_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/data_log_manager.h"
#include "game/town/buildings/building_earnings.h"
#include "game/town/buttons/building_interactions_pool.h"
#include "game/town/dialog/my_tower_confirm.h"
#include "game/town/hud/my_tower_hud.h"

namespace game {

namespace {

// The id is the only link to the stored state: changing one in the scene starts that building
// afresh, and two entries with one id would share their keys.
std::string UnlockKey(const std::string& id) { return id + "_unlock"; }
std::string LevelKey(const std::string& id) { return id + "_level"; }
std::string LastCollectKey(const std::string& id) { return id + "_lastCollect"; }

// The star total of levels 1 to the highest level reached.
int StoredStarTotal() {
  const LevelController* flow = LevelController::Instance();
  // Without a level flow only level 1 is counted. With a highest level of 3 the keys "1_stars_",
  // "2_stars_" and "3_stars_" are added up, a missing one as 0.
  const int highest = flow ? flow->HighestLevel() : 1;
  int total = 0;
  for (int level = 1; level <= highest; ++level) total += Prefs::GetInt(std::to_string(level) + "_stars_", 0);
  return total;
}

}  // namespace

// --- Lookups and tests ---

BuildingMap* BuildingManager::GetBuildingById(const std::string& buildingID) {
  for (BuildingMap& building : m_buildingMaps) {
    // The pointer leads into m_buildingMaps itself, so changes through it are kept, but it must
    // not be held across a resize of the vector.
    if (building.buildingId == buildingID) return &building;
  }
  return nullptr;
}

bool BuildingManager::HasTable(const BuildingMap& building) {
  return building.buildingRef && !building.buildingRef->upgradeConditions.empty();
}

const BuildingUpConditions* BuildingManager::Entry(const BuildingMap& building, int index) {
  // Entries count from 0 and levels from 1, so level n has its look and rate in entry n - 1, while
  // entry n holds the price of level n + 1. At level 2, entry 1 is the current one and entry 2 the
  // next. An index past the end gives null.
  if (!HasTable(building) || index < 0) return nullptr;
  const auto& table = building.buildingRef->upgradeConditions;
  return index < static_cast<int>(table.size()) ? &table[static_cast<size_t>(index)] : nullptr;
}

bool BuildingManager::CanUnlock(const BuildingMap& building) const {
  const BuildingUpConditions* entry = Entry(building, 0);
  // The wallet is tested by itself because Cash() gives 0 without one, which would still meet a
  // price of 0, and the confirm handler uses m_moneyData right after this test.
  return entry && m_moneyData && !building.isUnlocked && starCounts >= entry->starRequire &&
         Cash() >= entry->cash;
}

bool BuildingManager::CanUpgrade(const BuildingMap& building) const {
  // HasTable must come first, since TopLevel is read through buildingRef.
  if (!HasTable(building) || !building.isUnlocked || building.currentLevel >= building.buildingRef->TopLevel()) {
    return false;
  }
  const BuildingUpConditions* entry = Entry(building, building.currentLevel);
  return entry && m_moneyData && starCounts >= entry->starRequire && Cash() >= entry->cash;
}

int BuildingManager::UnlockedCount() const {
  return static_cast<int>(std::count_if(m_buildingMaps.begin(), m_buildingMaps.end(),
                                        [](const BuildingMap& b) { return b.isUnlocked; }));
}

// --- Lifecycle ---

void BuildingManager::Awake() {
  if (BuildingInteractionsPool* pool = BuildingInteractionsPool::Instance()) {
    // Must precede the load, which ends in DrawHelpers and takes one group from the pool per
    // building.
    pool->InitPool(static_cast<int>(m_buildingMaps.size()));
  } else {
    Debug::LogError("BuildingManager: no BuildingInteractionsPool was created before it");
  }
  LoadBuildingsData();
  Subscribe(true);
}

void BuildingManager::Start() {
  if (AdsManager* ads = AdsManager::Instance()) ads->RequestBanner();
  if (MyTowerHUD* hud = MyTowerHUD::Instance()) {
    hud->SetData(starCounts, UnlockedCount(), static_cast<int>(m_buildingMaps.size()));
  }
}

void BuildingManager::LateUpdate() { DrawHelperPosition(); }

void BuildingManager::OnDestroy() {
  // The hub and the wallet are separate objects; a listener left on them would be called on a
  // destroyed manager.
  Subscribe(false);
  SaveBuildingsData();
}

void BuildingManager::Subscribe(bool on) {
  if (MyTowerEventsController* hub = m_myTowerEventController.get()) {
    // Both branches must list the same handlers: an event added to one needs its Remove in the
    // other.
    if (on) {
      hub->onCollectBuilding.Add(this, &BuildingManager::CollectBuildingHandler);
      hub->onUnlockBuilding.Add(this, &BuildingManager::UnlockBuildingHandler);
      hub->onUpgradeBuilding.Add(this, &BuildingManager::UpgradeBuildingHandler);
      hub->onUnlockConfirm.Add(this, &BuildingManager::ConfirmUnlockHandler);
      hub->onUpgradeConfirm.Add(this, &BuildingManager::ConfirmUpgradeHandler);
    } else {
      hub->onCollectBuilding.Remove(this, &BuildingManager::CollectBuildingHandler);
      hub->onUnlockBuilding.Remove(this, &BuildingManager::UnlockBuildingHandler);
      hub->onUpgradeBuilding.Remove(this, &BuildingManager::UpgradeBuildingHandler);
      hub->onUnlockConfirm.Remove(this, &BuildingManager::ConfirmUnlockHandler);
      hub->onUpgradeConfirm.Remove(this, &BuildingManager::ConfirmUpgradeHandler);
    }
  }
  if (MoneyDisplayData* money = m_moneyData.get()) {
    if (on) {
      money->OnMoneyChange.Add(this, &BuildingManager::UpdateHelperViews);
    } else {
      money->OnMoneyChange.Remove(this, &BuildingManager::UpdateHelperViews);
    }
  }
}

// --- Loading and saving ---

void BuildingManager::LoadBuildingsData() {
  // One instant serves all the buildings, so their earnings are measured to the same moment.
  const DateTime now = Clock::UtcNow();
  for (BuildingMap& building : m_buildingMaps) {
    const std::string& id = building.buildingId;
    if (!HasTable(building)) {
      Debug::LogError("BuildingManager: building \"" + id + "\" has no level table; skipped");
      if (building.targetBuildingBlock) building.targetBuildingBlock->SetActive(false);
      continue;
    }
    building.isUnlocked = Prefs::GetInt(UnlockKey(id), 0) == 1;
    building.currentLevel = Prefs::GetInt(LevelKey(id), 0);
    const std::string stamp = Prefs::GetString(LastCollectKey(id), "");
    const std::optional<DateTime> collected = CollectStamp::Read(stamp);
    // An empty stamp just means nothing was stored yet, so only unreadable text is worth a
    // warning.
    if (!collected && !stamp.empty()) {
      Debug::LogWarning("BuildingManager: \"" + LastCollectKey(id) + "\" is not a time (\"" + stamp +
                        "\"); counting from now");
    }
    building.lastCollectTime = collected ? *collected : now;

    const int low = building.isUnlocked ? 1 : 0;
    // The max keeps high from falling below low, which std::clamp requires. A locked building
    // stored at level 3 becomes 0, and an unlocked one stored at 0 becomes 1.
    const int high = building.isUnlocked ? std::max(1, building.buildingRef->TopLevel()) : 0;
    if (building.currentLevel < low || building.currentLevel > high) {
      Debug::LogWarning("BuildingManager: building \"" + id + "\" was stored at level " +
                        std::to_string(building.currentLevel) + (building.isUnlocked ? " unlocked" : " locked") +
                        "; taken as " + std::to_string(std::clamp(building.currentLevel, low, high)));
      building.currentLevel = std::clamp(building.currentLevel, low, high);
    }

    if (building.targetBuildingBlock) building.targetBuildingBlock->SetActive(building.isUnlocked);
    building.totalEarnByHours = 0;
    if (building.isUnlocked) {
      const BuildingUpConditions* level = Entry(building, building.currentLevel - 1);
      // The rate is paid per two-hour period, whatever its field name suggests: at 100, five hours
      // away are two periods and give 200.
      building.totalEarnByHours = BuildingEarnings::Earned(now - building.lastCollectTime, level->earningPerHours);
    }
    // The max gives a locked building, at level 0, the look of entry 0 instead of index -1.
    ChangeBuildingMesh(building, std::max(building.currentLevel - 1, 0));
  }
  // Needed before DrawHelpers, whose unlock buttons compare this total with each building's star
  // requirement.
  starCounts = StoredStarTotal();
  DrawHelpers();
}

void BuildingManager::WriteBuildingKeys(const BuildingMap& building) {
  Prefs::SetInt(UnlockKey(building.buildingId), building.isUnlocked ? 1 : 0);
  Prefs::SetString(LastCollectKey(building.buildingId), CollectStamp::Write(building.lastCollectTime));
  Prefs::SetInt(LevelKey(building.buildingId), building.currentLevel);
}

void BuildingManager::SaveBuildingData(BuildingMap& building) {
  WriteBuildingKeys(building);
  Prefs::Save();
}

void BuildingManager::SaveBuildingsData() {
  for (const BuildingMap& building : m_buildingMaps) {
    // Buildings skipped at load still hold their unloaded values; writing those would overwrite
    // what is stored for them.
    if (HasTable(building)) WriteBuildingKeys(building);
  }
  Prefs::Save();
}

void BuildingManager::ChangeBuildingMesh(BuildingMap& building, int targetBuildingLevel) {
  // The argument is an entry index, one less than the level it dresses. Empty materials or a
  // missing mesh leave the block's current ones in place, while the rotation and scale are still
  // applied.
  const BuildingUpConditions* entry = Entry(building, targetBuildingLevel);
  GameObject* block = building.targetBuildingBlock.get();
  if (!entry || !block) return;
  if (!entry->materials.empty()) {
    if (auto* renderer = block->GetComponent<MeshRenderer>()) renderer->SetSharedMaterials(entry->materials);
  }
  if (entry->buildingMesh) {
    if (auto* filter = block->GetComponent<MeshFilter>()) filter->SetSharedMesh(entry->buildingMesh);
  }
  Vector3 euler = block->transform()->eulerAngles();
  // Only the x angle comes from the table; y and z stay as the block was placed.
  euler.x = entry->rotation;
  block->transform()->SetEulerAngles(euler);
  block->transform()->SetLocalScale(entry->buildingScale);
}

// --- The hub's events ---

void BuildingManager::UnlockBuildingHandler(const std::string& id) {
  BuildingMap* building = GetBuildingById(id);
  // A locked building is at level 0, so this is entry 0, the unlock price. Nothing is spent here;
  // the star and cash tests go to the dialog as separate answers.
  const BuildingUpConditions* entry = building ? Entry(*building, building->currentLevel) : nullptr;
  if (!entry || !m_myTowerConfirm) return;
  m_myTowerConfirm->ToggleUnlock(*building, starCounts >= entry->starRequire, Cash() >= entry->cash, FormatN0(Cash()));
}

void BuildingManager::UpgradeBuildingHandler(const std::string& id) {
  BuildingMap* building = GetBuildingById(id);
  // The entry at the current level is the price of the next one. Once that index is past the table
  // there is no entry, and no dialog opens.
  const BuildingUpConditions* entry = building ? Entry(*building, building->currentLevel) : nullptr;
  if (!entry || !m_myTowerConfirm) return;
  m_myTowerConfirm->ToggleUpgrade(*building, starCounts >= entry->starRequire, Cash() >= entry->cash, FormatN0(Cash()));
}

void BuildingManager::ConfirmUnlockHandler(const std::string& id, bool response) {
  if (!response) return;
  BuildingMap* building = GetBuildingById(id);
  // A second true answer for the same building stops here, as isUnlocked is already set, so the
  // price is taken once.
  if (!building || !CanUnlock(*building)) return;
  // A locked building is at level 0: the unlock is entry 0 and leads to level 1, whose look was
  // applied at load.
  building->isUnlocked = true;
  // Earnings start at the unlock; an older stamp would pay for time spent locked.
  building->lastCollectTime = Clock::UtcNow();
  if (building->targetBuildingBlock) building->targetBuildingBlock->SetActive(true);
  building->currentLevel = 1;
  m_moneyData->cash -= Entry(*building, 0)->cash;
  WriteBuildingKeys(*building);
  // Counted before the wallet's change, so that the count goes into the same save as the building
  // and the balance.
  Prefs::SetInt(kBuildingCountKey, Prefs::GetInt(kBuildingCountKey, 0) + 1);
  m_moneyData->ChangeValue(CashType::cash, MoneyAction::CashSpent);
}

void BuildingManager::ConfirmUpgradeHandler(const std::string& id, bool response) {
  if (!response) return;
  BuildingMap* building = GetBuildingById(id);
  if (!building || !CanUpgrade(*building)) return;
  // The old level is the index of both the price and the new look: going from 2 to 3 pays entry 2
  // and then shows entry 2. Cash already waiting keeps the amount worked out at load.
  const int old = building->currentLevel;
  m_moneyData->cash -= Entry(*building, old)->cash;
  building->currentLevel = old + 1;
  ChangeBuildingMesh(*building, old);
  WriteBuildingKeys(*building);
  m_moneyData->ChangeValue(CashType::cash, MoneyAction::CashSpent);
}

void BuildingManager::CollectBuildingHandler(const std::string& id) {
  BuildingMap* building = GetBuildingById(id);
  if (!building || !HasTable(*building) || !m_moneyData) return;
  m_moneyData->cash += building->totalEarnByHours;
  // Zeroed at once, so a repeated collect event adds nothing.
  building->totalEarnByHours = 0;
  // Never earlier than the stored time: winding the clock back around a collect pays nothing twice.
  building->lastCollectTime = std::max(Clock::UtcNow(), building->lastCollectTime);
  WriteBuildingKeys(*building);
  m_moneyData->ChangeValue(CashType::cash, MoneyAction::BuildingEarnings);
  if (DataLogManager* log = DataLogManager::Instance()) log->UpdateLeaderboard();
}

// --- Floating buttons ---

void BuildingManager::DrawHelpers() {
  BuildingInteractionsPool* pool = BuildingInteractionsPool::Instance();
  if (!pool) return;
  for (BuildingMap& building : m_buildingMaps) {
    // A building that already has its group is passed over, so a second call takes no more from
    // the pool.
    if (building.buildingInteractButton || !HasTable(building)) continue;
    BuildingInteractionsButton* group = pool->GetPooledObject();
    if (!group) continue;
    // Set before UpdateBuildingViewHelper below, which asks the pool for the group by this id.
    group->m_buildingId = building.buildingId;
    group->m_eventController = m_myTowerEventController;
    group->Activate(true);
    if (building.targetBuildingBlock) {
      // Placed directly the first time; DrawHelperPosition eases from the current position, so the
      // group would otherwise slide in from wherever the pool left it.
      group->transform()->SetPosition(
          MyCodeUltilites::GetScreenPosition(m_targetCamera.get(), building.targetBuildingBlock->transform()->position()));
    }
    building.buildingInteractButton = group;
    UpdateBuildingViewHelper(building.buildingId, building);
  }
}

void BuildingManager::DrawHelperPosition() {
  // The share of the remaining way covered this frame: 0.5 at 60 frames a second, and 1, a jump
  // straight to the target, at 30 or fewer.
  const float t = Mathf::Clamp01(30 * Time::deltaTime());
  for (BuildingMap& building : m_buildingMaps) {
    BuildingInteractionsButton* group = building.buildingInteractButton.get();
    if (!group) continue;
    group->Activate(true);
    if (!building.targetBuildingBlock) continue;
    Vector3 target =
        MyCodeUltilites::GetScreenPosition(m_targetCamera.get(), building.targetBuildingBlock->transform()->position());
    // Raised by the group's height as drawn, so it sits above the block at any canvas scale.
    if (auto* rect = AsRect(group->transform())) {
      target.y += rect->rect().height * rect->lossyScale().y;
    }
    group->transform()->SetPosition(Vector3::Lerp(group->transform()->position(), target, t));
  }
}

void BuildingManager::UpdateBuildingViewHelper(const std::string& buildingId, BuildingMap& building) {
  BuildingInteractionsPool* pool = BuildingInteractionsPool::Instance();
  BuildingInteractionsButton* group = pool ? pool->GetPooledObject(buildingId) : nullptr;
  if (!group || !HasTable(building)) return;
  // The first case that fits wins: locked, cash waiting, below the top level, nothing to offer.
  // Waiting cash therefore hides the upgrade button until it has been collected.
  if (!building.isUnlocked) {
    const BuildingUpConditions& unlock = *Entry(building, 0);
    group->UpdateView(starCounts >= unlock.starRequire && Cash() >= unlock.cash, false, false);
  } else if (building.totalEarnByHours > 0) {
    group->UpdateView(false, false, true);
  } else if (building.currentLevel < building.buildingRef->TopLevel()) {
    group->UpdateView(false, Cash() >= Entry(building, building.currentLevel)->cash, false);
  } else {
    group->UpdateView(false, false, false);
  }
}

void BuildingManager::UpdateHelperViews() {
  // All buildings are refreshed, not just the one paid for, because one payment can change what
  // the others can afford.
  for (BuildingMap& building : m_buildingMaps) UpdateBuildingViewHelper(building.buildingId, building);
}

}  // namespace game
