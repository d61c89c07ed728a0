/*
 * Drives the static haptics and clipboard calls in a test world and reads the result back through
 * that world's systems. Each test covers the behaviour found without setup first, then installs a
 * small local backend and checks that the same static calls now reach it.
 */
#include <gtest/gtest.h>

#include "engine/extras/clipboard/clipboard.h"
#include "engine/extras/haptics/haptics.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

TEST(HapticsTest, HeadlessRecordsEveryPresetInOrder) {
  TestWorld tw;
  Haptics::Play(HapticType::Soft);
  Haptics::Play(HapticType::Rigid);
  Haptics::Play(HapticType::Soft);
  RecordingHaptics* recorder = tw->System<HapticsSystem>().recorder();
  ASSERT_NE(recorder, nullptr);
  EXPECT_EQ(recorder->played(), (std::vector<HapticType>{HapticType::Soft, HapticType::Rigid, HapticType::Soft}));

  struct Motor : HapticsBackend {
    int count = 0;
    void Play(HapticType) override { ++count; }
  };
  auto motor = std::make_shared<Motor>();
  tw->System<HapticsSystem>().SetBackend(motor);
  Haptics::Play(HapticType::Heavy);
  EXPECT_EQ(motor->count, 1);
  // The recorder is gone once another backend is installed, which is why the recorded list is
  // checked before the swap.
  EXPECT_EQ(tw->System<HapticsSystem>().recorder(), nullptr);
}

TEST(ClipboardTest, KeepsTextPerWorldOrHandsItToTheBackend) {
  {
    TestWorld tw;
    EXPECT_EQ(Clipboard::GetText(), "");
    Clipboard::SetText("user-8842");
    EXPECT_EQ(Clipboard::GetText(), "user-8842");
  }
  TestWorld fresh;
  EXPECT_EQ(Clipboard::GetText(), "");  // nothing leaks between Worlds

  struct System : ClipboardBackend {
    std::string text = "from the device";
    // The prefix proves the text went through the backend: a copy kept by the system would read
    // back as plain "x".
    void SetText(const std::string& t) override { text = "set:" + t; }
    std::string GetText() const override { return text; }
  };
  fresh->System<ClipboardSystem>().SetBackend(std::make_shared<System>());
  EXPECT_EQ(Clipboard::GetText(), "from the device");
  Clipboard::SetText("x");
  EXPECT_EQ(Clipboard::GetText(), "set:x");
}

}  // namespace
}  // namespace engine::testing
