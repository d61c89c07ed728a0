/*
 * Drives an AudioSource through a world that moves only when stepped, then checks both what the
 * source reports and what reached a backend that records its calls. With a fixed frame of 0.125 s,
 * a clip's length becomes a known number of steps, so tests can name the step on which a sound
 * ends. Gains, play counts and silencing are read from the recorded calls, while pausing, looping
 * and delays are read from isPlaying and time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/api/time.h"
#include "engine/core/object/game_object.h"
#include "tests/harness/test_world.h"

namespace engine {
namespace {

constexpr float kFrame = 0.125f;
using Kind = NullAudioBackend::CallKind;

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    tw.SetFrameTime(kFrame);
    go = GameObject::Create("speaker");
    source = go->AddComponent<AudioSource>();
  }
  NullAudioBackend& backend() { return *AudioEngine::Current().nullBackend(); }

  // Declared first, so it is built before the clip below and before the constructor body creates
  // objects, and is destroyed last.
  testing::TestWorld tw;
  GameObject* go;
  AudioSource* source;
  AudioClipPtr half = AudioClip::Create("half", 0.5f);
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOfFrameTime) {
  source->SetClip(half);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // The step that reaches the length ends the clip: 4 x 0.125 = 0.5, hence false in the fourth
  // place. The fifth step checks that it stays ended.
  const bool expected[] = {true, true, true, false, false};  // 0.125, 0.25, 0.375, 0.5, ...
  for (bool playing : expected) {
    tw.Step();
    EXPECT_EQ(source->isPlaying(), playing) << source->time();
  }
  ASSERT_EQ(backend().plays().size(), 1u);
  EXPECT_EQ(backend().calls().back().kind, Kind::Stop);  // the backend hears of the end
}

TEST_F(AudioSourceTest, KeepsPlayingWhileTheTimeScaleIsZero) {
  Time::SetTimeScale(0.0f);
  source->SetClip(half);
  source->Play();
  // The time scale does not slow the clip: four steps still add 0.5 s, its whole length, so it has
  // ended.
  tw.Step(4);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingAndWraps) {
  source->SetClip(half);
  source->SetLoop(true);
  source->Play();
  tw.Step(10);  // 1.25 s
  EXPECT_TRUE(source->isPlaying());
  // 1.25 s is two passes of 0.5 s with 0.25 s left over.
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  // Turning the loop off lets the current pass finish: 0.375 still plays, 0.5 ends.
  source->SetLoop(false);
  tw.Step(1);
  EXPECT_TRUE(source->isPlaying());
  tw.Step(1);  // reaches the end of this pass
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTimeAndUnPauseResumes) {
  source->SetClip(half);
  source->UnPause();  // nothing paused: nothing happens
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  tw.Step(2);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  // Ten steps are 1.25 s, far past the clip's end, so the time can only still be 0.25 if the pause
  // held it.
  tw.Step(10);
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  tw.Step(1);
  EXPECT_TRUE(source->isPlaying());
  tw.Step(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
  source->SetClip(half);
  source->Play();
  tw.Step(3);
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  // Counted from the restart this is 0.375 s; had the old time been kept it would be 0.75 s and
  // the clip would be over.
  tw.Step(3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(backend().PlayCount("half"), 2);
}

TEST_F(AudioSourceTest, OneShotsAreRecordedWithTheirVolumeAndPlayOverTheClip) {
  auto coin = AudioClip::Create("coin", 0.25f);
  source->SetVolume(0.8f);
  source->SetClip(half);
  source->Play();
  source->PlayOneShot(coin, 0.5f);
  source->PlayOneShot(coin);
  source->PlayOneShot(nullptr);  // nothing
  const auto plays = backend().plays();
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[1].clip, "coin");
  // A one-shot's gain is the source's volume times its own scale, 0.8 x 0.5 = 0.4; without a scale
  // it gets the full 0.8. Entry 0 is the clip itself.
  EXPECT_FLOAT_EQ(plays[1].volume, 0.4f);
  EXPECT_FLOAT_EQ(plays[2].volume, 0.8f);
  EXPECT_FALSE(plays[1].loop);

  source->Stop();  // ends the one-shots too
  EXPECT_FALSE(source->isPlaying());
  source->PlayOneShot(coin);
  EXPECT_TRUE(source->isPlaying());  // a one-shot alone counts as playing
  tw.Step(2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesTheClipAndOneShotsWithoutStoppingThem) {
  auto coin = AudioClip::Create("coin", 1.0f);
  source->SetClip(half);
  source->SetVolume(0.5f);
  source->Play();
  source->PlayOneShot(coin, 0.5f);
  source->SetMute(true);
  source->PlayOneShot(coin);  // played while muted: silent from the start
  EXPECT_TRUE(source->isPlaying());
  // Kept as a reference because the list grows when the mute is lifted below; sizes must be read
  // again after that.
  const auto& calls = backend().calls();
  int silenced = 0;
  for (const auto& c : calls) silenced += (c.kind == Kind::SetVolume && c.volume == 0.0f) ? 1 : 0;
  // One call each for the clip and the first coin, which were already sounding. The second coin
  // needs none, as its Play already carried a gain of 0.
  EXPECT_EQ(silenced, 2);
  EXPECT_FLOAT_EQ(backend().plays().back().volume, 0.0f);

  source->SetMute(false);
  ASSERT_GE(calls.size(), 3u);
  // Unmuting sends one volume per voice, in the order they were started. The coin that began muted
  // comes back at 0.5 x 1, so its scale was not lost.
  EXPECT_FLOAT_EQ(calls[calls.size() - 3].volume, 0.5f);   // the clip
  EXPECT_FLOAT_EQ(calls[calls.size() - 2].volume, 0.25f);  // a one-shot at 0.5 x 0.5
  EXPECT_FLOAT_EQ(calls[calls.size() - 1].volume, 0.5f);
}

TEST_F(AudioSourceTest, AZeroLengthClipPlaysAndEndsAtOnce) {
  auto click = AudioClip::Create("click", 0.0f);
  source->SetClip(click);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  source->PlayOneShot(click);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(backend().PlayCount("click"), 2);
  // No step has run, so the voices must have ended inside the play calls themselves, although the
  // backend was told of both.
  EXPECT_EQ(AudioEngine::Current().voiceCount(), 0);
}

TEST_F(AudioSourceTest, WithoutAClipPlayDoesNothing) {
  source->Play();
  source->PlayDelayed(1.0f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(backend().calls().empty());
  EXPECT_EQ(tw.log().Count(LogLevel::Warning), 0);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysOnEachEnableAndDisablingStops) {
  GameObject* other = GameObject::Create("music");
  // Inactive while the component is added, so the first enable, and with it the first play, comes
  // from SetActive(true) below.
  other->SetActive(false);
  auto* music = other->AddComponent<AudioSource>(half);
  other->SetActive(true);
  EXPECT_TRUE(music->isPlaying());
  other->SetActive(false);
  EXPECT_FALSE(music->isPlaying());
  music->Play();  // not active: warns, plays nothing
  EXPECT_TRUE(tw.log().Contains("disabled audio source", LogLevel::Warning));
  other->SetActive(true);
  EXPECT_TRUE(music->isPlaying());
  // One play for each of the two activations; the refused Play in between adds none.
  EXPECT_EQ(backend().PlayCount("half"), 2);

  music->SetPlayOnAwake(false);
  music->SetEnabled(false);
  music->SetEnabled(true);
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheSourceEndsItsVoices) {
  source->SetClip(half);
  // Looping, so the clip can't run out by itself and only the destruction can bring the voice
  // count to 0.
  source->SetLoop(true);
  source->Play();
  Object::Destroy(go);
  tw.Step();
  EXPECT_EQ(AudioEngine::Current().voiceCount(), 0);
}

TEST_F(AudioSourceTest, PlayDelayedWaitsThenPlaysTheRestOfTheFrame) {
  source->SetClip(half);
  source->PlayDelayed(0.1875f);
  EXPECT_TRUE(backend().plays().empty());
  tw.Step();
  EXPECT_TRUE(backend().plays().empty());
  tw.Step();  // the delay ends 1/16 s into this frame
  ASSERT_EQ(backend().plays().size(), 1u);
  // The delay is one and a half frames: it uses 0.0625 s of the second frame, and the other 0.0625
  // s goes to the clip instead of being lost.
  EXPECT_FLOAT_EQ(source->time(), 0.0625f);
}

// The backend is promised a gain in 0..1, whatever it is asked.
TEST_F(AudioSourceTest, GainsReachTheBackendWithinZeroToOne) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Row {
    float volume, scale, listener, gain;
  };
  // 0.8 x 3 = 2.4 is cut to 1, a negative scale gives 0, and NaN in any of the three factors gives
  // silence. The last row shows the listener's volume is limited before multiplying: 0.5 x 2 would
  // otherwise reach 1, not 0.5.
  const Row rows[] = {
      {0.8f, 3.0f, 1.0f, 1.0f}, {0.8f, -1.0f, 1.0f, 0.0f}, {kNaN, 1.0f, 1.0f, 0.0f},
      {0.5f, kNaN, 1.0f, 0.0f}, {0.5f, 1.0f, kNaN, 0.0f},  {0.5f, 1.0f, 2.0f, 0.5f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << r.volume << " " << r.scale << " " << r.listener);
    source->SetVolume(r.volume);
    AudioListener::SetVolume(r.listener);
    source->PlayOneShot(half, r.scale);
    EXPECT_EQ(backend().plays().back().volume, r.gain);
  }
}

TEST_F(AudioSourceTest, ListenerVolumeScalesAndPauseHoldsVoices) {
  source->SetClip(half);
  source->SetVolume(0.5f);
  AudioListener::SetVolume(0.5f);
  source->Play();
  EXPECT_FLOAT_EQ(backend().plays().back().volume, 0.25f);

  GameObject* ui = GameObject::Create("ui");
  auto* click = ui->AddComponent<AudioSource>();
  click->SetIgnoreListenerPause(true);
  click->SetClip(half);
  click->Play();
  AudioListener::SetPause(true);
  // 0.75 s, longer than the clip, so the source that ignores the pause finishes while the other
  // stays at 0.
  tw.Step(6);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  EXPECT_FALSE(click->isPlaying());  // ran to its end meanwhile
  AudioListener::SetPause(false);
  // Lifting the listener's pause is enough; the source needs no UnPause or Play of its own.
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipStopsTheOldOne) {
  source->SetClip(half);
  source->Play();
  source->SetClip(AudioClip::Create("other", 1.0f));
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  // 0.625 s is past the old clip's 0.5 s but within the new one's 1 s, so still playing proves the
  // new length is in use.
  tw.Step(5);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ClipsFromSamplesKnowTheirLength) {
  // The samples of both channels are counted together: 44100 / 2 channels / 22050 per second = 1
  // s.
  auto clip = AudioClip::FromSamples16("beep", std::vector<int16_t>(44100, 0), 22050, 2);
  EXPECT_FLOAT_EQ(clip->length, 1.0f);
  // A rate and channel count of 0 must give length 0, not a division by zero.
  EXPECT_FLOAT_EQ(AudioClip::FromSamples("x", {}, 0, 0)->length, 0.0f);
}

}  // namespace
}  // namespace engine
