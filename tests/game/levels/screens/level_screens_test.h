#pragma once
#include <gtest/gtest.h>

#include "tests/fixtures/screens/level_screens_fixtures.h"
#include "tests/harness/test_world.h"

namespace game::fixtures {

// The level screens over the delivery scene, frames and physics steps of kStep, one frame run
// (every component started), the music playing. Public, for the case tables' lambdas.
class LevelScreensTest : public ::testing::Test {
 public:
  LevelScreensTest() : tw(engine::testing::TestWorld::Options{.frameTime = kStep}) {}
  void SetUp() override;

  int NextFrame() const { return Time::frameCount() + 1; }
  // A finger down on the button next frame and up the frame after, both frames run. It is not
  // the first finger, so a throttle held meanwhile stays held.
  static constexpr int kTapFinger = 5;
  void Tap(const Button* button);
  // The vehicle on the road network's start lane, the run set up.
  void SpawnRun();
  // The end of the road after `crashes` crashes: the win screen opens and sets up.
  void Win(int crashes);
  // Long enough for every coin of the win screen to land and the counter to finish (5 s).
  void FinishCoins();
  bool MusicPlaying() const;

  engine::testing::TestWorld tw;
  LevelScreens s;
  RoadNetwork roads;
};

}  // namespace game::fixtures
