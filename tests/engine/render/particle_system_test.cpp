/*
 * Runs particle systems frame by frame to check when they play, pause and stop, and how those
 * calls spread from a parent to its child. State is read between steps, so the number of frames
 * stepped is part of what is tested.
 */
#include "engine/render/particles/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/object/game_object.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

TEST(ParticleSystemTest, NonLoopingStopsAfterItsDurationLoopingKeepsGoing) {
  TestWorld tw;
  auto* once = GameObject::Create("burst")->AddComponent<ParticleSystem>();
  once->main().loop = false;
  once->main().duration = 0.5f;
  auto* smoke = GameObject::Create("smoke")->AddComponent<ParticleSystem>();
  // Loop is left untouched here, so the test also relies on looping being the default.
  smoke->main().duration = 0.5f;
  EXPECT_TRUE(once->isPlaying());  // play on awake
  tw.Step(29);                     // Update from the second frame on: 28 frames < 0.5 s
  EXPECT_TRUE(once->isPlaying());
  tw.Step(2);
  EXPECT_TRUE(once->isStopped());
  EXPECT_TRUE(smoke->isPlaying());
  // A looping system's time wraps, so it stays below the duration.
  EXPECT_LT(smoke->time(), 0.5f);
}

TEST(ParticleSystemTest, PlayStopPauseAndChildren) {
  TestWorld tw;
  GameObject* root = GameObject::Create("exhaust");
  root->SetActive(false);  // so that play on awake is off before the first enabling
  auto* parent = root->AddComponent<ParticleSystem>();
  parent->main().playOnAwake = false;
  auto* child = GameObject::Create("sparks", root->transform())->AddComponent<ParticleSystem>();
  child->main().playOnAwake = false;
  root->SetActive(true);
  EXPECT_TRUE(parent->isStopped());

  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  tw.Step(10);
  // Passing false keeps the call to this system; without an argument, Play and Stop reach the
  // child too.
  parent->Pause(false);
  const float pausedAt = parent->time();
  tw.Step(5);
  EXPECT_TRUE(parent->isPaused());
  EXPECT_FLOAT_EQ(parent->time(), pausedAt);
  parent->Play(false);  // resumes
  EXPECT_FLOAT_EQ(parent->time(), pausedAt);

  parent->Emit(12);
  parent->Stop();
  EXPECT_TRUE(parent->isStopped());
  EXPECT_TRUE(child->isStopped());
  EXPECT_EQ(parent->time(), 0.0f);
  // Exactly 12 also means that the frames played earlier left no particles in the count.
  EXPECT_EQ(parent->particleCount(), 12);  // stopping leaves the particles
  parent->Clear();
  EXPECT_EQ(parent->particleCount(), 0);

  parent->main().playOnAwake = true;
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_TRUE(parent->isPlaying());
  // The parent's start on enabling doesn't carry over to the child, whose own flag is still off.
  EXPECT_TRUE(child->isStopped());
}

}  // namespace
}  // namespace engine::testing
