/*
 * Checks a frame-time label from both ends: the text built from a given time, then a live
 * component that smooths the unscaled frame time and draws one label across the top of the screen.
 */
#include "game/delivery/devtools/fps_display.h"

#include <gtest/gtest.h>

#include "tests/harness/test_world.h"

namespace game {
namespace {

TEST(FPSDisplayLabel, ReadsMillisecondsAndFramesASecond) {
  EXPECT_EQ(FPSDisplay::Label(1.0f / 60.0f), "16.7 ms (60 fps)");
  EXPECT_EQ(FPSDisplay::Label(0.05f), "50.0 ms (20 fps)");
  EXPECT_EQ(FPSDisplay::Label(0), "0.0 ms (0 fps)");  // no frame time yet
}

TEST(FPSDisplayTest, SmoothsTheFrameTimeAndLabelsTheTopOfTheScreen) {
  engine::testing::TestWorld tw;
  tw->screen().width = 1080;
  tw->screen().height = 1920;
  auto* fps = GameObject::Create("fps")->AddComponent<FPSDisplay>();
  EXPECT_EQ(Application::targetFrameRate(), 60);
  float expected = 0;
  for (int frame = 0; frame < 30; ++frame) {
    tw.Step();
    // Each frame closes a tenth of the gap from a start of 0, so 30 steady frames reach 1 -
    // 0.9^30, about 0.96 of the frame time; the 0.9 bound below depends on running that many.
    expected += (Time::unscaledDeltaTime() - expected) * 0.1f;
  }
  EXPECT_FLOAT_EQ(fps->deltaTime, expected);
  EXPECT_GT(fps->deltaTime, 0.9f * tw.frameTime());

  const auto& labels = GuiSystem::Current()->lastFrameLabels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, FPSDisplay::Label(fps->deltaTime));
  EXPECT_EQ(labels[0].position, Rect(0, 0, 1080, 38));  // 1920 * 2 / 100 in whole pixels
  EXPECT_EQ(labels[0].style.fontSize, 38);
  EXPECT_EQ(labels[0].style.alignment, TextAnchor::UpperLeft);
  EXPECT_EQ(labels[0].style.textColor, Color(0, 0, 0.5f, 1));

  fps->SetEnabled(false);
  tw.Step();
  EXPECT_TRUE(GuiSystem::Current()->lastFrameLabels().empty());
}

}  // namespace
}  // namespace game
