/*
 * Turns the equipment catalogue into cells, keeps ownership and the equipped choice in step with
 * the preferences, and dresses the preview. Awake builds the cells before loading, because loading
 * paints them. Stored choices, taps and unlocks all end in Equip, which updates the flags,
 * highlights, preview, hand-over record and preference key together. Equip and Unlock leave saving
 * to their callers; UnlockRandom in turn leaves it to the wallet's ChangeValue. Update turns the
 * preview, and OnDisable stores the equipped ids once more.
 */
#include "game/frontend/skins/ui_skin_shop_menu.h"

#include <array>
#include <utility>

#include "game/frontend/views/view_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/data_log_manager.h"

namespace game {

namespace {

constexpr std::array<EquipmentType, 3> kKinds = {EquipmentType::Hat, EquipmentType::Body, EquipmentType::Vehicle};
constexpr std::array<ItemRarity, 3> kRarities = {ItemRarity::Bronze, ItemRarity::Silver, ItemRarity::Gem};
constexpr RewardedSlot kCashAd = RewardedSlot::SkinGame_Cash_RewardedAd;

// A hat or body on the preview driver: the skin's material and mesh.
void Wear(SkinnedMeshRenderer* part, const PlayerEquipment& item) {
  if (!part) return;
  part->SetSharedMaterial(item.skinMaterial);
  // An item without a renderer changes the material alone, and the part keeps the mesh it had.
  if (item.equipmentSkinRenderer) part->SetSharedMesh(item.equipmentSkinRenderer->sharedMesh());
}

// Guards the casts from plain numbers. It relies on Vehicle being the last kind: one added after
// it would be refused by the random unlocks and by SetPreviewEquip.
bool IsKind(int number) { return number >= 0 && number <= static_cast<int>(EquipmentType::Vehicle); }

}  // namespace

void UISkinShopMenu::Initialize() { Bind(buttonBack, [] { ViewManager::HideSkinShop(); }); }

void UISkinShopMenu::Awake() {
  GenerateButtonsData();
  if (vehicle) vehicle->SetActive(false);
}

void UISkinShopMenu::Update() { RotatePreview(); }

void UISkinShopMenu::OnDisable() { SaveGameData(); }

// Returns the first match, so ids need to be unique across all kinds, not just within one; null
// when nothing matches.
PlayerEquipment* UISkinShopMenu::Find(const std::string& id) const {
  for (const Ref<PlayerEquipment>& item : playerEquipmentData) {
    if (item && item->itemID == id) return item.get();
  }
  return nullptr;
}

PlayerEquipment* UISkinShopMenu::FirstOf(EquipmentType type, ItemRarity rarity) const {
  for (const Ref<PlayerEquipment>& item : playerEquipmentData) {
    if (item && item->type == type && item->rarity == rarity) return item.get();
  }
  return nullptr;
}

// Returns a reference to a member, so callers can hold it without a copy for as long as the screen
// lives.
const std::string& UISkinShopMenu::KeyOf(EquipmentType type) const {
  switch (type) {
    case EquipmentType::Hat: return headPrefKey;
    case EquipmentType::Body: return bodyPrefKey;
    case EquipmentType::Vehicle: break;
  }
  return vehiclePrefKey;
}

void UISkinShopMenu::GenerateButtonsData() {
  for (ItemRarity rarity : kRarities) {
    for (EquipmentType type : kKinds) {
      std::vector<PlayerEquipment*> items;
      for (const Ref<PlayerEquipment>& item : playerEquipmentData) {
        if (item && item->type == type && item->rarity == rarity) items.push_back(item.get());
      }
      GenerateButtons(type, rarity, items);
      // Puts the cells in the unselected state; LoadGameData, called after the last grid,
      // highlights the equipped ones.
      for (const Ref<UISkinButton>& button : uiSkinButtons) {
        if (button && button->buttonType() == type) button->SetSelect(false);
      }
    }
  }
  LoadGameData();
}

void UISkinShopMenu::GenerateButtons(EquipmentType type, ItemRarity rarity, const std::vector<PlayerEquipment*>& items) {
  const SkinStoreContainer* grid = nullptr;
  for (const SkinStoreContainer& c : skinStoreContainers) {
    if (c.equipmentType == type && c.itemRarity == rarity) {
      grid = &c;
      break;
    }
  }
  if (!grid || !grid->container || !pfStoreButton) return;
  // Short grids are padded with blank cells: with a minimum of 10, 4 items give 10 cells, while 12
  // items give 12.
  const int cells = std::max(static_cast<int>(items.size()), minButtonPerPage);
  for (int i = 0; i < cells; ++i) {
    GameObject* cell = Object::Instantiate(pfStoreButton, grid->container.get());
    auto* button = cell ? cell->GetComponent<UISkinButton>() : nullptr;
    // Blank cells stay out of uiSkinButtons, so later painting and selecting never touch them.
    if (i >= static_cast<int>(items.size()) || !button) continue;
    PlayerEquipment* item = items[static_cast<size_t>(i)];
    button->SetUp(grid->buttonBaseColor, item->itemIcon, item->type, item->itemID);
    button->SetUnlock(Owned(*item));
    if (Button* click = button->skinButton()) {
      // Ownership is tested at the tap, not when the handler is bound, so a cell unlocked later
      // starts working without being bound again.
      const Ref<PlayerEquipment> target = item;
      click->onClick.Add(
          [this, target] {
            if (target && Owned(*target)) SelectEquipment(target->itemID);
          },
          this);
    }
    uiSkinButtons.emplace_back(button);
  }
}

void UISkinShopMenu::PaintUnlock(const std::string& id, bool owned) const {
  for (const Ref<UISkinButton>& button : uiSkinButtons) {
    if (button && button->buttonId() == id) button->SetUnlock(owned);
  }
}

void UISkinShopMenu::LoadGameData() {
  for (const Ref<PlayerEquipment>& item : playerEquipmentData) {
    if (!item) continue;
    // A missing preference reads as 0, so this replaces any flag the catalogue item carried. A
    // default item with no stored value ends up with isUnlocked false but still counts as owned.
    item->isUnlocked = Prefs::GetInt(item->itemID, 0) == 1;
    PaintUnlock(item->itemID, Owned(*item));
  }
  // Has to follow the loop above, since Owned depends on the flags just loaded.
  for (EquipmentType type : kKinds) {
    PlayerEquipment* chosen = nullptr;
    const std::string& key = KeyOf(type);
    if (!key.empty() && Prefs::HasKey(key)) {
      PlayerEquipment* stored = Find(Prefs::GetString(key));
      // The kind is checked too, so a body's id stored under the hat key is rejected and the
      // default hat is taken.
      if (stored && stored->type == type && Owned(*stored)) chosen = stored;
    }
    if (!chosen) {
      for (const Ref<PlayerEquipment>& item : playerEquipmentData) {
        if (item && item->type == type && item->isDefault) {
          chosen = item.get();
          break;
        }
      }
    }
    // Equipping a fallback also writes its id over the stored one, so a stale choice does not come
    // back on the next load. A kind with neither a valid choice nor a default is left as it was.
    if (chosen) Equip(*chosen);
  }
  Prefs::Save();
}

void UISkinShopMenu::SaveGameData() {
  for (EquipmentType type : kKinds) {
    for (const Ref<PlayerEquipment>& item : playerEquipmentData) {
      if (item && item->type == type && item->isEquipped) {
        if (!KeyOf(type).empty() && !item->itemID.empty()) Prefs::SetString(KeyOf(type), item->itemID);
        // Equip leaves one flagged item per kind, so the first one found is enough. A kind with
        // nothing equipped keeps its old key.
        break;
      }
    }
  }
  Prefs::Save();
}

void UISkinShopMenu::SelectEquipment(const std::string& Id) {
  PlayerEquipment* item = Find(Id);
  if (!item || !Owned(*item)) return;
  Equip(*item);
  Prefs::Save();
}

void UISkinShopMenu::Equip(PlayerEquipment& item) {
  for (const Ref<PlayerEquipment>& other : playerEquipmentData) {
    // Compares addresses, so exactly this item ends up flagged within its kind; the other kinds
    // are left alone. The cells below are matched by id, because they hold no pointer to their
    // item.
    if (other && other->type == item.type) other->isEquipped = other.get() == &item;
  }
  for (const Ref<UISkinButton>& button : uiSkinButtons) {
    if (button && button->buttonType() == item.type) button->SetSelect(button->buttonId() == item.itemID);
  }
  Dress(item);
  const std::string& key = KeyOf(item.type);
  if (!key.empty() && !item.itemID.empty()) Prefs::SetString(key, item.itemID);
}

void UISkinShopMenu::Dress(PlayerEquipment& item) {
  switch (item.type) {
    case EquipmentType::Vehicle: {
      // Set before the preview checks, so the choice reaches the hand-over record even when there
      // is no preview object or model.
      if (deliveryData) deliveryData->vehicleID = item.itemID;
      if (!vehicle) return;
      Transform* holder = vehicle->transform();
      // The old model goes before the new one is added. Child 0 is the previous one because each
      // call adds a single model.
      if (holder->childCount() > 0) Object::DestroyImmediate(holder->GetChild(0)->gameObject());
      if (!item.pfVehicleModel) return;
      GameObject* model = Object::Instantiate(item.pfVehicleModel, holder);
      if (!model) return;
      model->transform()->SetLocalScale(item.previewScale);
      model->SetLayer(vehicle->layer());
      // SetLayer is called on the model and its direct children, and on nothing deeper.
      for (int i = 0; i < model->transform()->childCount(); ++i) {
        model->transform()->GetChild(i)->gameObject()->SetLayer(vehicle->layer());
      }
      return;
    }
    case EquipmentType::Body:
      if (deliveryData) deliveryData->playerBodyID = item.itemID;
      Wear(characterBody.get(), item);
      return;
    case EquipmentType::Hat:
      if (deliveryData) deliveryData->playerHeadID = item.itemID;
      Wear(characterHead.get(), item);
      return;
  }
}

void UISkinShopMenu::UnlockRandomBronze(int equipmentType) {
  if (IsKind(equipmentType)) UnlockRandom(static_cast<EquipmentType>(equipmentType), ItemRarity::Bronze);
}

void UISkinShopMenu::UnlockRandomSilver(int equipmentType) {
  if (IsKind(equipmentType)) UnlockRandom(static_cast<EquipmentType>(equipmentType), ItemRarity::Silver);
}

void UISkinShopMenu::UnlockRandomGem(int equipmentType) {
  if (IsKind(equipmentType)) UnlockRandom(static_cast<EquipmentType>(equipmentType), ItemRarity::Gem);
}

void UISkinShopMenu::UnlockRandom(EquipmentType type, ItemRarity rarity) {
  std::vector<PlayerEquipment*> locked;
  for (const Ref<PlayerEquipment>& item : playerEquipmentData) {
    if (item && item->type == type && item->rarity == rarity && !Owned(*item)) locked.push_back(item.get());
  }
  // The price ignores which item is drawn: with catalogue prices 500, 800 and 900 and only the
  // last still locked, that one costs 500.
  const PlayerEquipment* first = FirstOf(type, rarity);
  if (locked.empty() || !first || !moneyDisplayData) return;
  // One price for the check and the charge, so the balance never goes below 0.
  const int price = first->buyPrice;
  if (moneyDisplayData->cash < price) return;
  // The item, the choice and the charge all change in memory before the wallet's one save: a
  // kill between two saves would leave the item owned and the cash not spent.
  Unlock(*locked[static_cast<size_t>(Random::Range(0, static_cast<int>(locked.size())))], true);
  moneyDisplayData->cash -= price;
  moneyDisplayData->ChangeValue(CashType::cash, MoneyAction::CashSpent);
}

void UISkinShopMenu::Unlock(PlayerEquipment& item, bool record) {
  item.isUnlocked = true;
  PaintUnlock(item.itemID, true);
  // The item's own id is the preference key, and 1 is the value LoadGameData reads back as
  // unlocked.
  Prefs::SetInt(item.itemID, 1);
  if (DataLogManager* log = record ? DataLogManager::Instance() : nullptr) {
    // On the persistent manager, so closing the screen does not cut the record off.
    log->StartCoroutine(log->SendOndrelItemFlowLog("cash", std::to_string(item.buyPrice), item.itemID));
  }
  Equip(item);
}

void UISkinShopMenu::UnlockEquipment(PlayerEquipment* equipment) {
  if (!equipment) return;
  Unlock(*equipment, true);
  Prefs::Save();
}

void UISkinShopMenu::UnlockEquipment(const std::string& equipmentId) {
  PlayerEquipment* item = Find(equipmentId);
  if (!item) return;
  Unlock(*item, false);
  Prefs::Save();
}

void UISkinShopMenu::WatchAd() {
  // Shows nothing when the ad has not loaded. One pending handler per screen and slot: a second
  // tap while the ad shows replaces it.
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedFor(kCashAd, this, [this] { _AdRewardEarned(); });
}

void UISkinShopMenu::_AdRewardEarned() {
  if (!moneyDisplayData) return;
  moneyDisplayData->cash += static_cast<int>(adWatchReward);
  moneyDisplayData->ChangeValue(CashType::cash, MoneyAction::SkinShopAdReward);
}

void UISkinShopMenu::SetPreviewEquip(int equipment) {
  if (!IsKind(equipment)) return;
  currentSelect = static_cast<EquipmentType>(equipment);
  const Quaternion rest = Quaternion::Euler(defaultRotation);
  // Resets the turntable that is not being previewed, so it faces its default way when next shown.
  // Going from hat to body leaves the driver's current turn alone.
  if (currentSelect == EquipmentType::Vehicle) {
    if (characterRotatePoint) characterRotatePoint->SetRotation(rest);
  } else if (vehicleRotatePoint) {
    vehicleRotatePoint->SetRotation(rest);
  }
}

void UISkinShopMenu::RotatePreview() {
  const bool driver = currentSelect != EquipmentType::Vehicle;
  const Ref<Transform>& turntable = driver ? characterRotatePoint : vehicleRotatePoint;
  // Scaled by frame time, so the speed does not depend on the frame rate: 30 with a 0.02 s frame
  // turns 0.6 degrees.
  if (turntable) turntable->Rotate(Vector3::up(), rotateSpeed * Time::deltaTime(), Space::Self);
  if (character && character->activeSelf() != driver) character->SetActive(driver);
  // The vehicle should be active exactly when the driver is not, so equal values mean it needs
  // switching.
  if (vehicle && vehicle->activeSelf() == driver) vehicle->SetActive(!driver);
}

// Switches the object off directly, whereas the back button goes through ViewManager.
void UISkinShopMenu::CloseMenu() { gameObject()->SetActive(false); }

}  // namespace game
