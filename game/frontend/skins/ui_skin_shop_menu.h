#pragma once
#include <string>
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/render/renderer/skinned_mesh_renderer.h"
#include "game/foundation/equipment.h"
#include "game/foundation/money_display_data.h"
#include "game/frontend/skins/skin_store_container.h"
#include "game/frontend/skins/ui_skin_button.h"
#include "game/frontend/views/view.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace game {

// The skin shop screen: nine grids (hat, body, vehicle by Bronze, Silver, Gem) of the catalogue,
// random unlocks of a kind and rarity for cash, an ad that pays cash, and a turning preview of
// the driver or the vehicle. Owned items equip on a tap; the equipped hat, body and vehicle go
// into the hand-over record for the next level and into the preferences.
//
// An item counts as owned when it is unlocked or its kind's default. A random unlock costs the
// price of the first catalogue item of its kind and rarity, and happens only when the cash
// covers that price. A stored equipped id that names no item, or an item not owned, falls back
// to the kind's default. Every equip stores its kind's key and saves at once, so a kill in the
// menu keeps the choice. Each action saves once, with all it changed: opening the screen, a tap,
// a free unlock, a random buy (the wallet's save holds the item, the choice and the charge).
class UISkinShopMenu : public View {
 public:
  std::string headPrefKey;
  std::string bodyPrefKey;
  std::string vehiclePrefKey;
  std::vector<Ref<PlayerEquipment>> playerEquipmentData;
  float adWatchReward = 0;
  Ref<DeliveryDataTransferObj> deliveryData;
  std::vector<SkinStoreContainer> skinStoreContainers;
  const Template* pfStoreButton = nullptr;
  int minButtonPerPage = 10;
  std::vector<Ref<UISkinButton>> uiSkinButtons;
  Ref<MoneyDisplayData> moneyDisplayData;
  Ref<SkinnedMeshRenderer> characterHead;
  Ref<SkinnedMeshRenderer> characterBody;
  Ref<Transform> characterRotatePoint;
  Ref<Transform> vehicleRotatePoint;
  float rotateSpeed = 30;
  Vector3 defaultRotation;
  Ref<GameObject> character;
  Ref<GameObject> vehicle;
  EquipmentType currentSelect = EquipmentType::Hat;
  Ref<Button> buttonBack;

  void Initialize() override;

  // Builds the nine grids in their fixed order, then loads the saved ownership and choice.
  void GenerateButtonsData();
  void GenerateButtons(EquipmentType type, ItemRarity rarity, const std::vector<PlayerEquipment*>& items);
  void LoadGameData();
  void SaveGameData();

  // The buy buttons: `equipmentType` is an EquipmentType as a number.
  void UnlockRandomBronze(int equipmentType);
  void UnlockRandomSilver(int equipmentType);
  void UnlockRandomGem(int equipmentType);
  // A bought or won item: owned, logged with its own price, equipped.
  void UnlockEquipment(PlayerEquipment* equipment);
  // A free item by id (the free hat): owned, saved and equipped; no charge, no record.
  void UnlockEquipment(const std::string& equipmentId);
  // Equips an owned item; an unknown or locked id does nothing.
  void SelectEquipment(const std::string& Id);
  // Shows the cash ad; its reward pays adWatchReward, truncated, once per watched ad.
  void WatchAd();
  void SetPreviewEquip(int equipment);
  void RotatePreview();
  void CloseMenu();

  // The first catalogue item of the kind and rarity (the price of a random unlock), or none.
  PlayerEquipment* FirstOf(EquipmentType type, ItemRarity rarity) const;
  PlayerEquipment* Find(const std::string& id) const;
  static bool Owned(const PlayerEquipment& item) { return item.isUnlocked || item.isDefault; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void UnlockRandom(EquipmentType type, ItemRarity rarity);
  // In memory only, for the caller's one save: owned (with its item-flow record when `record`)
  // and equipped.
  void Unlock(PlayerEquipment& item, bool record);
  // Equipped, dressed and its kind's key set, in memory only.
  void Equip(PlayerEquipment& item);
  void PaintUnlock(const std::string& id, bool owned) const;
  const std::string& KeyOf(EquipmentType type) const;
  void Dress(PlayerEquipment& item);
  void _AdRewardEarned();
};

}  // namespace game
