/*
 * Steps a traffic light through exact frames to check when its colour, lamp materials and
 * countdown change, then checks on which side of a stop line a point counts as past. The countdown
 * starts when SetUp adds the component, so the frames a test steps count from there. The detector
 * test steps no frames and asks the line directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/delivery/traffic/traffic_light.h"
#include "game/delivery/traffic/traffic_light_detector.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// A light with lamps whose materials say which is lit, and frames of 1/64 s (exact in binary).
class TrafficLightTest : public ::testing::Test {
 protected:
  TrafficLightTest() : tw(engine::testing::TestWorld::Options{.frameTime = 1.0f / 64}) {}
  void SetUp() override {
    GameObject* go = GameObject::Create("Light");
    light = go->AddComponent<TrafficLight>();
    light->redLight = GameObject::Create("Red", go->transform())->AddComponent<MeshRenderer>();
    light->greenLight = GameObject::Create("Green", go->transform())->AddComponent<MeshRenderer>();
    light->redOn = std::make_shared<Material>("redOn");
    light->redOff = std::make_shared<Material>("redOff");
    light->greenOn = std::make_shared<Material>("greenOn");
    light->greenOff = std::make_shared<Material>("greenOff");
    // These materials are neither on nor off ones, so Lamps() can tell a lamp that nothing has
    // switched yet from one switched off.
    light->redLight->SetSharedMaterial(std::make_shared<Material>("authored"));
    light->greenLight->SetSharedMaterial(std::make_shared<Material>("authored"));
  }
  std::string Lamps() const {
    return light->redLight->sharedMaterial()->name() + "/" + light->greenLight->sharedMaterial()->name();
  }

  engine::testing::TestWorld tw;
  TrafficLight* light = nullptr;
};

TEST_F(TrafficLightTest, SwitchesEveryPhaseFromTheMomentItWasEnabled) {
  // Seconds of frames after enabling (a light that starts green), and what shows then.
  struct Phase {
    float seconds;
    bool red;
    const char* lamps;
  } phases[] = {
      {6, false, "authored/authored"},  // 6 s of a 6 s phase: still the authored lamps
      {1.0f / 64, true, "redOn/greenOff"},
      {6, true, "redOn/greenOff"},
      {1.0f / 64, false, "redOff/greenOn"},
  };
  EXPECT_EQ(light->curDelayTime, light->delayTime);
  for (const Phase& p : phases) {
    // The phases follow on from each other: 384 frames use up the 6 s without a switch, and the
    // 385th, which takes the count below zero, turns the light red.
    tw.Step(static_cast<int>(p.seconds * 64));
    EXPECT_EQ(light->isRed, p.red) << "after another " << p.seconds << " s";
    EXPECT_EQ(Lamps(), p.lamps);
  }
}

TEST_F(TrafficLightTest, AFrameLongerThanTheTimeLeftSwitchesOnceAndStartsAFullPhase) {
  // After 378 frames 0.09375 s are left, so the 0.25 s frame overshoots by 0.15625 s, which is
  // dropped rather than taken off the next phase.
  tw.Step(64 * 6 - 6);  // 6/64 s left
  tw.SetFrameTime(0.25f);
  tw.Step();
  EXPECT_TRUE(light->isRed);
  EXPECT_FLOAT_EQ(light->curDelayTime, 6);  // not 6 - 1.5
}

TEST_F(TrafficLightTest, DisablingFreezesTheCountdownAndEnablingRestartsThePhase) {
  tw.Step(64 * 4);
  light->SetEnabled(false);
  // Ten seconds is far more than the 2 s left, so a countdown still running would have turned the
  // light red.
  tw.Step(64 * 10);
  EXPECT_FALSE(light->isRed);
  EXPECT_FLOAT_EQ(light->curDelayTime, 2);
  light->SetEnabled(true);
  EXPECT_FLOAT_EQ(light->curDelayTime, 6);
}

TEST(TrafficLightDetectorTest, APointLevelWithTheLineOrPastItCountsAsPast) {
  engine::testing::TestWorld tw;
  GameObject* go = GameObject::Create("StopLine");
  go->transform()->SetPosition({10, 0, 5});  // cars drive +z past it
  auto* line = go->AddComponent<TrafficLightDetector>();
  // The line is not rotated, so z alone decides: 4.99 is before it, 5 or more is past it, whatever
  // x and y are.
  struct Case {
    const char* where;
    Vector3 point;
    bool past;
  } cases[] = {
      {"before the line", {10, 0, 3}, false},
      {"abreast, to the side", {12, 0, 5}, true},
      {"on the line itself", {10, 3, 5}, true},
      {"past the line", {9, 0, 6}, true},
      {"just before, far to the side", {-20, 0, 4.99f}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(line->_CheckPositionIsFacing(c.point), c.past) << c.where;
}

}  // namespace
}  // namespace game
