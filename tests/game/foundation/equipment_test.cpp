/*
 * Pins the values a newly built equipment item starts with.
 */
#include <gtest/gtest.h>

#include "game/foundation/equipment.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

TEST(EquipmentTest, ANewItemHasTheDefaults) {
  engine::testing::TestWorld tw;
  PlayerEquipment item;
  EXPECT_EQ(item.previewScale, Vector3::one());
  EXPECT_FALSE(item.isUnlocked);
  EXPECT_FALSE(item.isEquipped);
  EXPECT_FALSE(item.isDefault);
  EXPECT_EQ(item.type, EquipmentType::Hat);
  EXPECT_EQ(item.rarity, ItemRarity::Bronze);
  // The numeric values are pinned as well: reordering either enum so that Gem or Vehicle is no
  // longer 2 fails here.
  EXPECT_EQ(static_cast<int>(ItemRarity::Gem), 2);
  EXPECT_EQ(static_cast<int>(EquipmentType::Vehicle), 2);
}

}  // namespace
}  // namespace game
