/*
 * Checks which sounds and vibrations the delivery events cause, using an audio backend and a
 * haptics recorder that keep a list of what was played. Tests raise the sound object's events, or
 * let a helper raise them every physics step, then compare play counts after a known number of
 * frames. The last test covers a coin with its own sound, movement and lifetime.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/extras/haptics/haptics.h"
#include "game/delivery/sounds/cash_plane.h"
#include "tests/fixtures/delivery/delivery_fixtures.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

using namespace fixtures;

// Raises the driving event every physics step while on, as the road following does.
struct Driving : Behaviour {
  // Cleared by a test to end the driving while the component stays in the scene.
  bool on = true;
  void FixedUpdate() override {
    if (on) DeliverySound::Instance()->m_Start.Raise();
  }
};

class DeliverySoundTest : public ::testing::Test {
 protected:
  DeliverySoundTest() : tw(engine::testing::TestWorld::Options{.frameTime = kStep}) {}
  void SetUp() override {
    Time::SetFixedDeltaTime(kStep);
    scene = BuildDeliveryScene();
    tw.Step();  // started: handlers attached
  }
  NullAudioBackend& audio() { return *AudioEngine::Current().nullBackend(); }
  const std::vector<HapticType>& haptics() { return tw->System<HapticsSystem>().recorder()->played(); }

  engine::testing::TestWorld tw;
  DeliveryScene scene;
};

TEST_F(DeliverySoundTest, TheDrivingSoundPlaysOneCopyAtATime) {
  auto* driving = GameObject::Create("driving")->AddComponent<Driving>();
  // The frames add up from case to case: 121, 134, 256, 269 and 320. A new copy starts roughly
  // every 2 s although the event is raised on every step.
  struct Case {
    int frames;  // 64 frames a second
    int copies;
  } cases[] = {{121, 1}, {13, 2}, {122, 2}, {13, 3}, {51, 3}};  // to 1.9 s, 2.1 s, 4 s, 4.2 s, 5 s
  for (const Case& c : cases) {
    tw.Step(c.frames);
    EXPECT_EQ(audio().PlayCount("driving"), c.copies);
  }
  EXPECT_FLOAT_EQ(audio().plays().back().volume, 0.7f);
  driving->on = false;
  tw.Step(130);  // the last copy ends within one clip length
  EXPECT_FALSE(scene.sound->LoopTiengPo);
  EXPECT_EQ(audio().PlayCount("driving"), 3);
}

TEST_F(DeliverySoundTest, CopiesGoOnAfterTheSoundObjectIsHiddenAndShownAgain) {
  GameObject::Create("driving")->AddComponent<Driving>();
  tw.Step(64);  // 1 s into the first copy
  scene.sound->gameObject()->SetActive(false);  // stops its routines
  scene.sound->gameObject()->SetActive(true);
  // The wait starts over at the return, so 122 frames (1.9 s) bring no new copy and 135 (2.1 s)
  // bring the second, about 3.1 s after the first.
  tw.Step(122);  // the copy under way is ended a clip length after the return
  EXPECT_EQ(audio().PlayCount("driving"), 1);
  tw.Step(13);
  EXPECT_EQ(audio().PlayCount("driving"), 2);
}

TEST_F(DeliverySoundTest, EngineRunsWhileTheFingerRests) {
  AudioSource* engine = scene.sound->TiengDongCoSource.get();
  EXPECT_FLOAT_EQ(engine->volume(), 0.5f);
  EXPECT_EQ(engine->clip(), scene.sound->TiengDongCoLoop);
  // Ten raises in a row start the engine once; only a stop lets the next move start it again.
  for (int i = 0; i < 10; ++i) scene.sound->m_Move.Raise();
  EXPECT_EQ(audio().PlayCount("engine"), 1);
  EXPECT_TRUE(engine->isPlaying());
  scene.sound->m_Stop.Raise();
  EXPECT_FALSE(engine->isPlaying());
  EXPECT_FALSE(scene.sound->LoopTiengDongCo);
  scene.sound->m_Stop.Raise();  // nothing running: only the flag
  scene.sound->m_Move.Raise();
  EXPECT_EQ(audio().PlayCount("engine"), 2);
}

TEST_F(DeliverySoundTest, CrashSoundsWithARigidTapOnlyWhenVibrating) {
  for (bool vibrate : {true, false}) {
    // The recorder keeps earlier vibrations, so it is emptied for each pass to compare that pass
    // alone.
    tw->System<HapticsSystem>().recorder()->Clear();
    scene.audio->Vibaration = vibrate;
    scene.sound->m_Crash.Raise();
    EXPECT_EQ(haptics(), vibrate ? std::vector<HapticType>{HapticType::Rigid} : std::vector<HapticType>{});
  }
  // Both passes sounded, so the vibration setting does not silence the crash.
  EXPECT_EQ(audio().PlayCount("crash"), 2);
  EXPECT_FLOAT_EQ(audio().plays().back().volume, 1);
  scene.sound->PlayTiengDriff();
  EXPECT_TRUE(tw.log().Contains("driff"));
}

TEST_F(DeliverySoundTest, ACoinSpinsRisesSoundsAndGoes) {
  Resources::Register("CashCoin", [](GameObject& root) {
    auto* plane = GameObject::Create("Plane", root.transform())->AddComponent<CashPlane>();
    plane->rotateSpeed = 0.5f;
    plane->tingSound = AudioClip::Create("ting", 0.3f);
  });
  for (bool vibrate : {true, false}) {
    tw->System<HapticsSystem>().recorder()->Clear();
    scene.audio->Vibaration = vibrate;
    Ref<GameObject> coin = Object::Instantiate(Resources::Load("CashCoin"), {2, 1, 0}, Quaternion::identity());
    Transform* plane = coin->transform()->GetChild(0);
    tw.Step(8);  // 0.125 s after its start: a quarter turn
    EXPECT_NEAR(Quaternion::Angle(plane->rotation(), Quaternion::identity()), 90, 0.1);
    // The plane climbs 10 units a second from y = 1, so 0.125 s brings it to 2.25.
    EXPECT_NEAR(plane->position().y, 1 + 10 * 0.125f, 1e-3);
    EXPECT_EQ(haptics(), vibrate ? std::vector<HapticType>{HapticType::Light} : std::vector<HapticType>{});
    tw.Step(54);
    // The plane pointer belongs to the coin, so the coin must still exist before the position is
    // read. This is frame 62, and the coin is gone by frame 64, after 1 s.
    ASSERT_TRUE(coin);
    EXPECT_NEAR(plane->position().y, 1 + 10 * 62 / 64.0f, 1e-3);
    EXPECT_NEAR(plane->position().x, 2, 1e-4);
    tw.Step(2);
    EXPECT_FALSE(coin);  // the whole coin, not only the plane
  }
  EXPECT_EQ(audio().PlayCount("ting"), 2);
}

}  // namespace
}  // namespace game
