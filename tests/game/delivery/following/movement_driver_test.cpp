#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/audio/null_audio_backend.h"
#include "tests/fixtures/delivery/delivery_fixtures.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using namespace fixtures;

struct Coin : Behaviour {};

class MovementDriverTest : public ::testing::Test {
 protected:
  MovementDriverTest() : tw(engine::testing::TestWorld::Options{.frameTime = kStep}) {}
  void SetUp() override {
    Time::SetFixedDeltaTime(kStep);
    scene = BuildDeliveryScene();
    tw.Step();  // started: the markers' speed is 0.75 x the screen width
  }
  int NextFrame() const { return Time::frameCount() + 1; }
  int Brakes() const { return AudioEngine::Current().nullBackend()->PlayCount("brake"); }
  Vector3 At(const Ref<Transform>& marker) const { return marker->position(); }

  engine::testing::TestWorld tw;
  DeliveryScene scene;
};

TEST_F(MovementDriverTest, ThrottleWhileHeldAndAfterReleaseWithTheBrakeRule) {
  struct Case {
    const char* name;
    int heldSteps;       // with the gate open
    int closedSteps;     // then held on with the gate closed
    float whileHeld;     // speed value in the last held step
    float afterRelease;  // after the release step (which already falls by one step)
    bool brake;
  } cases[] = {
      {"0.5 s", 32, 0, 0.25f, 0.5f - kStep, false},
      {"1 s", 64, 0, 0.5f, 1 - kStep, false},  // the counter at 1 is not above it: no brake
      {"1.5 s", 96, 0, 0.75f, 1 - kStep, true},
      {"2 s", 128, 0, 1, 1 - kStep, true},
      {"3 s, capped at full", 192, 0, 1, 1 - kStep, true},
      {"gate closed while held", 128, 16, 0.875f, 1 - kStep, false},  // falls as if lifted; no brake, still cut
  };
  for (const Case& c : cases) {
    scene.input->_GameplaySetup();
    scene.input->canMove = true;
    int down = NextFrame();
    tw.input().Down(down, 0, {500, 300}).Up(down + c.heldSteps + c.closedSteps, 0, {500, 300});
    tw.Step(c.heldSteps);
    scene.input->canMove = c.closedSteps == 0;
    tw.Step(c.closedSteps);
    EXPECT_TRUE(scene.input->move) << c.name;
    EXPECT_FLOAT_EQ(scene.input->_GetSpeedValue(), c.whileHeld) << c.name;
    int brakes = Brakes();
    tw.Step();
    EXPECT_FALSE(scene.input->move) << c.name;
    EXPECT_FLOAT_EQ(scene.input->_GetSpeedValue(), c.afterRelease) << c.name;
    EXPECT_EQ(Brakes() - brakes, c.brake ? 1 : 0) << c.name;
    tw.Step(63);  // one second after the release at most
    EXPECT_EQ(scene.input->_GetSpeedValue(), 0) << c.name;
  }
}

TEST_F(MovementDriverTest, MarkersFollowHorizontalDragsOnly) {
  const int f = NextFrame();
  const float width = static_cast<float>(Screen::width());  // a drag step is 2 % of it
  tw.input()
      .Down(f, 0, {500, 300})
      .Move(f + 1, 0, {500 + 0.02f * width, 300})  // not beyond the step
      .Move(f + 2, 0, {600, 300})
      .Move(f + 12, 0, {600, 900})  // vertical only
      .Move(f + 13, 0, {400, 900})
      .Down(f + 13, 1, {50, 50});  // a second finger is ignored
  tw.Step();
  EXPECT_EQ(At(scene.input->touchGO), (Vector3{500, 100, 0}));
  tw.Step();
  EXPECT_EQ(At(scene.input->dragGO), (Vector3{500, 100, 0}));
  EXPECT_FALSE(scene.input->followGOmove);
  EXPECT_FALSE(scene.input->left || scene.input->right);

  tw.Step();  // beyond the step: the drag marker jumps, the trailing one sets off
  EXPECT_EQ(At(scene.input->dragGO), (Vector3{600, 100, 0}));
  EXPECT_TRUE(scene.input->following);
  EXPECT_TRUE(scene.input->right);
  EXPECT_FALSE(scene.input->left);
  EXPECT_NEAR(At(scene.input->followGO).x, 500 + 0.75f * width * kStep, 1e-3);
  tw.Step(9);  // 100 px at 12.7 px a step: there, then the flags drop
  EXPECT_EQ(At(scene.input->followGO), (Vector3{600, 100, 0}));
  EXPECT_FALSE(scene.input->followGOmove);
  EXPECT_FALSE(scene.input->right || scene.input->following);

  tw.Step();  // vertical movement changes nothing
  EXPECT_EQ(At(scene.input->dragGO), (Vector3{600, 100, 0}));
  EXPECT_FALSE(scene.input->followGOmove);
  tw.Step();
  EXPECT_EQ(At(scene.input->dragGO), (Vector3{400, 100, 0}));
  EXPECT_TRUE(scene.input->left);
  EXPECT_FALSE(scene.input->right);
  EXPECT_FLOAT_EQ(scene.input->direction.x, -100);
}

TEST_F(MovementDriverTest, CoinsDropAboveFiftyKmHAtMostEveryHalfSecond) {
  Resources::Register("Coin", [](GameObject& root) { root.AddComponent<Coin>(); });
  scene.input->coinPrefab = Resources::Load("Coin");
  auto* vehicle = GameObject::Create("vehicle")->AddComponent<Vehicles>();
  vehicle->transform()->SetPosition({3, 0, 7});
  struct Case {
    float maxKmH;
    bool spawned;
    int early, later;  // coins after 20 frames (0.31 s) and 40 (0.63 s) at full throttle
  } cases[] = {{50, true, 0, 0}, {50.5f, true, 1, 2}, {200, false, 0, 0}};  // exactly 50 is not above it
  for (const Case& c : cases) {
    for (Coin* coin : GameObject::FindObjectsOfType<Coin>()) Object::DestroyImmediate(coin->gameObject());
    tw.Step(40);  // any earlier wait is over
    vehicle->maxKmH = c.maxKmH;
    scene.vehicles->spawnedVehicle = c.spawned ? vehicle : nullptr;
    scene.input->canMove = true;
    scene.input->curTimeSpeed = scene.input->timeToMaxSpeed;  // full throttle: value exactly 1
    int f = NextFrame();
    tw.input().Down(f, 0, {500, 300}).Up(f + 40, 0, {500, 300});
    tw.Step(20);
    EXPECT_EQ(GameObject::FindObjectsOfType<Coin>().size(), static_cast<size_t>(c.early)) << c.maxKmH;
    tw.Step(20);
    auto coins = GameObject::FindObjectsOfType<Coin>();
    EXPECT_EQ(coins.size(), static_cast<size_t>(c.later)) << c.maxKmH;
    if (!coins.empty()) {
      EXPECT_EQ(coins[0]->transform()->position(), (Vector3{3, 0, 7}));
    }
    tw.Step(2);
  }
}

}  // namespace
}  // namespace game
