/*
 * Builds the level screens for a test and then drives them by taps, a spawned run, a win or a span
 * of steps.
 */
#include "tests/game/levels/screens/level_screens_test.h"

namespace game::fixtures {

void LevelScreensTest::SetUp() {
  Time::SetFixedDeltaTime(kStep);
  s = BuildLevelScreens();
  s.run.audio->_musicSource->SetClip(AudioClip::Create("bgm", 60));
  s.run.audio->_musicSource->Play();
  tw.Step();
}

void LevelScreensTest::Tap(const Button* button) {
  // The tap is booked for the coming frame, so the two steps run its press and its release.
  tw.input().Tap(NextFrame(), ScreenPointOf(button), kTapFinger);
  tw.Step(2);
}

void LevelScreensTest::SpawnRun() {
  roads = BuildRoadNetwork();
  UseStartLane(s.run, roads, roads.straightNorth);
  s.run.controller->_SpawnedMapGamePlaysetup();
  // A failed assert returns only from this helper; the caller carries on.
  ASSERT_TRUE(s.run.vehicles->spawnedVehicle);
}

void LevelScreensTest::Win(int crashes) {
  s.run.controller->crashCount = crashes;
  s.run.ui->_ActiveEndGameUI(true);
  tw.Step();
}

void LevelScreensTest::FinishCoins() { tw.Step(5 * 64); }

bool LevelScreensTest::MusicPlaying() const { return s.run.audio->_musicSource->isPlaying(); }

}  // namespace game::fixtures
