#pragma once
#include "engine/core/math/color.h"
#include "game/base/game_namespace.h"
#include "game/foundation/equipment.h"

namespace game {

// Where one grid of the skin shop (a kind and a rarity) puts its buttons, and their colour.
struct SkinStoreContainer {
  EquipmentType equipmentType = EquipmentType::Hat;
  ItemRarity itemRarity = ItemRarity::Bronze;
  Ref<Transform> container;
  Color buttonBaseColor = Color::white();
};

}  // namespace game
