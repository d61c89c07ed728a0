/*
 * Checks how the audio component drives its music and effects sources, with a null backend that
 * records the plays instead of sounding them. SetUp hands the two child sources to the component,
 * and the tests read either the music source's state or the backend's list of calls.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/audio/null_audio_backend.h"
#include "game/foundation/audio_system.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

class AudioSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* go = GameObject::Create("SoundManager");
    music = GameObject::Create("music", go->transform())->AddComponent<AudioSource>();
    sounds = GameObject::Create("sounds", go->transform())->AddComponent<AudioSource>();
    audio = go->AddComponent<AudioSystem>();
    audio->_musicSource = music;
    audio->_soundsSource = sounds;
  }
  NullAudioBackend& backend() { return *AudioEngine::Current().nullBackend(); }
  engine::testing::TestWorld tw;
  AudioSource* music = nullptr;
  AudioSource* sounds = nullptr;
  AudioSystem* audio = nullptr;
  AudioClipPtr song = AudioClip::Create("song", 2.0f);
  AudioClipPtr coin = AudioClip::Create("coin", 0.2f);
};

// Thirty steps are about half a second, so the clock has passed 0.4 before the restart. The later
// 200 steps last about 3.3 seconds, longer than the 2 second song, so it can still be playing only
// by looping.
TEST_F(AudioSystemTest, MusicRestartsFromTheBeginningAndLoops) {
  EXPECT_EQ(AudioSystem::Instance(), audio);
  audio->PlayMusic(song, true);
  tw.Step(30);
  EXPECT_GT(music->time(), 0.4f);
  audio->PlayMusic(song, true);  // already playing: starts again
  EXPECT_LT(music->time(), 0.05f);
  EXPECT_TRUE(music->loop());
  EXPECT_EQ(backend().PlayCount("song"), 2);
  tw.Step(200);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioSystemTest, PauseResumeAndResumeWithoutPause) {
  audio->PlayMusic(song, false);
  tw.Step(6);
  audio->ResumeMusic();  // not paused: nothing changes
  EXPECT_TRUE(music->isPlaying());
  audio->PauseMusic();
  float at = music->time();
  tw.Step(30);
  EXPECT_FLOAT_EQ(music->time(), at);
  audio->ResumeMusic();
  tw.Step(6);
  EXPECT_GT(music->time(), at);
}

// Muting acts on the effects channel and not just in PlaySound: a one-shot sent straight to the
// source also comes out at volume 0. Both calls still reach the backend, so the play count is 2.
TEST_F(AudioSystemTest, MutingEffectsSilencesOneShotsPlayedDirectlyOnTheChannel) {
  EXPECT_TRUE(audio->SFX());
  audio->ToggleSFX();
  EXPECT_FALSE(audio->SFX());
  audio->PlaySound(coin, 0.5f);
  audio->_soundsSource->PlayOneShot(coin, 1.0f);  // as the gameplay sounds do
  for (const auto& call : backend().plays()) EXPECT_EQ(call.volume, 0.0f) << call.clip;
  EXPECT_EQ(backend().PlayCount("coin"), 2);
  audio->ToggleSFX();
  audio->PlaySound(coin, 0.5f);
  EXPECT_FLOAT_EQ(backend().plays().back().volume, 0.5f);
}

TEST_F(AudioSystemTest, TogglesFlipTheirSwitches) {
  audio->ToggleBGM();
  EXPECT_FALSE(audio->BGM());
  EXPECT_TRUE(audio->Vibaration);
  audio->ToggleVib();
  EXPECT_FALSE(audio->Vibaration);
}

}  // namespace
}  // namespace game
