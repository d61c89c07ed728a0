/*
 * Checks two things about the delivery record: a reset clears the progress of a run but leaves
 * level, vehicle and head choice alone, and the skin lookups search a list by exact id. The reset
 * test first gives each field a value that the reset would visibly change.
 */
#include <gtest/gtest.h>

#include "game/shared/delivery_data_transfer_obj.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

TEST(DeliveryDataTransferObjTest, ResetClearsTheRunButKeepsTheChoices) {
  engine::testing::TestWorld tw;
  DeliveryDataTransferObj data;
  EXPECT_EQ(data.lastRotation.w, 0.0f);  // a fresh record's rotation is all zero
  data.level = 12;
  data.vehicleID = "van";
  data.playerHeadID = "cap";
  data.lastPos = {1, 2, 3};
  data.lastLeftRightPos = {0.5f, 0, 0};
  // A 45° turn has w of about 0.92, so it can be told from both the fresh 0 and the reset value of
  // 1.
  data.lastRotation = Quaternion::Euler(0, 45, 0);
  data.lastWayID = "w7";
  data.lastDeliveryInBag = 2;
  data.lastDeliveryDoneCount = 1;
  data.lastPlayTime = 33;
  data.puzzleID = "m04";
  data.puzzleDone = true;
  data._ResetDelivery();
  EXPECT_EQ(data.level, 12);
  EXPECT_EQ(data.vehicleID, "van");
  EXPECT_EQ(data.playerHeadID, "cap");
  EXPECT_EQ(data.lastPos, Vector3::zero());
  EXPECT_EQ(data.lastLeftRightPos, Vector3::zero());
  // Reset gives the identity rotation, not the all-zero one of a fresh record.
  EXPECT_EQ(data.lastRotation.w, 1.0f);
  EXPECT_EQ(data.lastWayID, "");
  EXPECT_EQ(data.lastDeliveryInBag + data.lastDeliveryDoneCount, 0);
  EXPECT_EQ(data.lastPlayTime, 0);
  EXPECT_EQ(data.puzzleID, "");
  EXPECT_FALSE(data.puzzleDone);
}

TEST(DeliveryDataTransferObjTest, SkinLookupTakesTheFirstExactMatch) {
  engine::testing::TestWorld tw;
  auto* a = GameObject::Create("a")->AddComponent<SkinnedMeshRenderer>();
  auto* b = GameObject::Create("b")->AddComponent<SkinnedMeshRenderer>();
  auto* blank = GameObject::Create("blank")->AddComponent<SkinnedMeshRenderer>();
  DeliveryDataTransferObj data;
  // The id "cap" appears twice to show that list order decides.
  data.headSkins = {{"cap", a}, {"cap", b}, {"", blank}};
  data.bodySkins = {{"suit", b}};
  EXPECT_EQ(data._GetHeadSkinMesh("cap"), a);
  EXPECT_EQ(data._GetHeadSkinMesh("Cap"), nullptr);
  // An empty id is matched like any other, not treated as a miss.
  EXPECT_EQ(data._GetHeadSkinMesh(""), blank);
  // "suit" exists among the body skins only; the two lists are searched apart.
  EXPECT_EQ(data._GetHeadSkinMesh("suit"), nullptr);
  EXPECT_EQ(data._GetBodySkinMesh("suit"), b);
}

}  // namespace
}  // namespace game
