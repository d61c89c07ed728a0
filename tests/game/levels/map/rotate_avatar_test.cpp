/*
 * Runs a marker over a small map and checks, frame by frame, where it sits and how far it is
 * turned. The tests build an AvatarScene for a stored level, which makes the map first and then
 * hangs the marker in its viewport, and step the world's clock to let the avatar act. Results are
 * read from the marker's transform, its group angle and the mask's local rotation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/levels/map/rotate_avatar.h"
#include "tests/game/levels/map/small_map.h"

namespace Tarnix {
namespace {

using testing::SmallMap;

// The avatar hangs in the viewport, anchored at its centre: level 1 lies in its lower half, level
// 5 (once scrolled to) in its upper half.
struct AvatarScene : testing::MapScene {
  explicit AvatarScene(int top) : MapScene(top) {
    GameObject* marker = CreateUIObject("Avatar", map->viewport);
    avatar = marker->AddComponent<RotateAvatar>();
    mask = static_cast<RectTransform*>(CreateUIObject("Mask", marker->transform())->transform());
    avatar->maskRect = mask;
  }
  float Angle() const { return avatar->transform()->localEulerAngles().z; }

  RotateAvatar* avatar = nullptr;
  RectTransform* mask = nullptr;
};

TEST(RotateAvatarTest, ItSitsOnTheCurrentButtonAndWobbles) {
  AvatarScene s(1);
  auto& tw = s.tw;
  auto& avatar = s.avatar;
  auto& map = s.map;
  tw.Step();
  EXPECT_EQ(avatar->Group.get(), avatar->transform());
  EXPECT_EQ(avatar->mainCanvas.get(), map->canvas);
  float lowest = 360, highest = -360;
  for (int frame = 0; frame < 240; ++frame) {
    tw.Step();
    const Vector3 at = avatar->transform()->position(), button = map->Level(1)->transform()->position();
    ASSERT_NEAR(at.x, button.x, 1e-3);
    ASSERT_NEAR(at.y, button.y, 1e-3);
    float z = s.Angle();
    // Turns the 0 to 360 reading into a signed one, so that 355 counts as -5 and the two extremes
    // lie on either side of zero.
    if (z > 180) z -= 360;
    lowest = std::fmin(lowest, z);
    highest = std::fmax(highest, z);
    // The mask undoes the turn the marker had before this frame.
    ASSERT_NEAR(s.mask->localRotation().eulerAngles().z, std::fmod(360 - avatar->groupAngleZ - 5 * std::sin(2 * (Time::time() - tw.frameTime())) + 720, 360), 0.05);
  }
  EXPECT_FALSE(avatar->topHalf);
  EXPECT_NEAR(lowest, -5, 0.1);
  EXPECT_NEAR(highest, 5, 0.1);
}

TEST(RotateAvatarTest, InTheUpperHalfItTurnsOverTheShorterWay) {
  struct Case {
    float from;
    bool upwards;  // whether the angle grows on its way to 180
  };
  // Both starts are 170 degrees away from 180: 10 has to climb and 350 has to fall, while the
  // other way round would take 190.
  for (const Case& c : {Case{10, true}, Case{350, false}}) {
    AvatarScene s(5);
    s.map->scroll->SetVerticalNormalizedPosition(1);
    s.avatar->groupAngleZ = c.from;
    s.tw.Step(2);
    EXPECT_TRUE(s.avatar->topHalf);
    EXPECT_EQ(s.avatar->groupAngleZ > c.from, c.upwards) << c.from;
    s.tw.Step(300);
    // Adding 360 before the fmod makes -180 and 180 give the same result.
    EXPECT_NEAR(std::fmod(s.avatar->groupAngleZ + 360, 360), 180, 0.5) << c.from;
  }
}

TEST(RotateAvatarTest, WithoutACurrentButtonItStaysPut) {
  AvatarScene s(0);
  s.avatar->transform()->SetPosition({1, 2, 0});
  s.tw.Step(10);
  EXPECT_EQ(s.avatar->transform()->position(), Vector3(1, 2, 0));
  EXPECT_EQ(s.avatar->groupAngleZ, 0);
}

}  // namespace
}  // namespace Tarnix
