#pragma once
#include <string>

#include "engine/render/material/material.h"
#include "engine/render/renderer/skinned_mesh_renderer.h"
#include "game/base/game_namespace.h"

namespace game {

enum class ItemRarity { Bronze = 0, Silver = 1, Gem = 2 };
enum class EquipmentType { Hat = 0, Body = 1, Vehicle = 2 };

// A sellable skin item. The skin shop stores its owned state under itemID (1 = owned).
class ShopItem : public DataAsset {
 public:
  std::string itemID;
  bool isUnlocked = false;
  int buyPrice = 0;
  SpritePtr itemIcon;
  ItemRarity rarity = ItemRarity::Bronze;
};

// A hat, body or vehicle the player can equip; at most one of each type is equipped.
class PlayerEquipment : public ShopItem {
 public:
  bool isEquipped = false;
  bool isDefault = false;  // always usable without buying, never drawn at random
  EquipmentType type = EquipmentType::Hat;
  Ref<SkinnedMeshRenderer> equipmentSkinRenderer;  // in a template: the mesh a hat or body puts on
  MaterialPtr skinMaterial;
  const Template* pfVehicleModel = nullptr;
  Vector3 previewScale = Vector3::one();
};

}  // namespace game
