/*
 * Drives the sound manager and the button click component through whole frames and checks what
 * they store, play and report. Make creates a manager and attaches a listener before the first
 * step, so the volume it announces on starting is recorded too. Settings are checked through
 * Prefs, music through the manager's own source, and effects through the play counts the null
 * backend keeps by clip name. Time passes only in tw.Step, so fades, delays and clip lengths can
 * be counted in frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/ui/ui_objects.h"
#include "game/levels/map/sound/button_click_sound.h"
#include "game/levels/map/sound/sound_master.h"
#include "tests/harness/test_world.h"

namespace Tarnix {
namespace {

// A sound manager with a song and a click, on the null audio backend, in frames of 0.1 s.
class SoundMasterTest : public ::testing::Test {
 protected:
  void SetUp() override { tw.SetFrameTime(0.1f); }

  // The clips are set after AddComponent has returned and before any frame has run, so the manager
  // can use them from its first frame on. Passing null gives a manager without music, which keeps
  // the effect tests free of a song.
  SoundMaster* Make(AudioClipPtr song) {
    auto* made = GameObject::Create("SoundMaster")->AddComponent<SoundMaster>();
    made->music = std::move(song);
    made->buttonClick = click;
    made->ChangeVolumeEvent.Add([this](float v) { volumes.push_back(v); });
    return made;
  }
  NullAudioBackend& backend() { return *AudioEngine::Current().nullBackend(); }
  float MusicVolume(SoundMaster* sound) const { return sound->musicSource->volume(); }

  engine::testing::TestWorld tw;
  AudioClipPtr song = AudioClip::Create("song", 30);
  AudioClipPtr click = AudioClip::Create("click", 0.1f);
  std::vector<float> volumes;
  int callbacks = 0;
};

TEST_F(SoundMasterTest, AFirstStartStoresTheSettingsAndFadesTheMusicIn) {
  SoundMaster* sound = Make(song);
  EXPECT_TRUE(tw.log().Contains("sound base awake"));
  tw.Step();
  // The default of -1 tells a setting that was never stored from one stored as 0.
  EXPECT_EQ(Prefs::GetInt("tx_soundon", -1), 1);
  EXPECT_EQ(Prefs::GetInt("tx_musicon", -1), 1);
  EXPECT_EQ(Prefs::GetFloat("tx_volume", -1), 1.0f);
  EXPECT_EQ(volumes, (std::vector<float>{1}));
  ASSERT_TRUE(sound->musicSource);
  EXPECT_EQ(sound->musicSource->gameObject()->name(), "music");
  EXPECT_TRUE(sound->musicSource->loop());
  EXPECT_TRUE(sound->musicSource->isPlaying());
  tw.Step(4);  // the fade steps from the first frame
  // Five frames of 0.1 s have faded by now, half of a one-second rise to 0.1: 0.5 * 0.1 = 0.05.
  EXPECT_NEAR(MusicVolume(sound), 0.05f, 1e-4);
  tw.Step(5);
  EXPECT_NEAR(MusicVolume(sound), 0.1f, 1e-6);
}

TEST_F(SoundMasterTest, StoredSettingsAreRead) {
  // Stored before the manager exists, because it reads its settings when it starts.
  Prefs::SetInt("tx_soundon", 0);
  Prefs::SetInt("tx_musicon", 0);
  Prefs::SetFloat("tx_volume", 0.5f);
  SoundMaster* sound = Make(song);
  tw.Step(3);
  EXPECT_FALSE(sound->SoundOn());
  EXPECT_FALSE(sound->MusicOn());
  EXPECT_EQ(sound->Volume(), 0.5f);
  EXPECT_EQ(volumes, (std::vector<float>{0.5f}));
  EXPECT_FALSE(sound->musicSource->isPlaying());
  sound->SoundPlayClick(0, [this] { ++callbacks; });  // sound off: dropped, callback and all
  tw.Step(3);
  EXPECT_EQ(backend().PlayCount("click"), 0);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(SoundMasterTest, VolumeIsKeptWithinRangeStoredAndApplied) {
  SoundMaster* sound = Make(song);
  // Eleven frames carry the fade past its end; a running fade would disturb the music volumes
  // compared below.
  tw.Step(11);
  volumes.clear();
  struct Case {
    float asked, stored;
  };
  for (const Case& c : {Case{1.7f, 1}, Case{-2, 0}, Case{0.4f, 0.4f}}) {
    sound->SetVolume(c.asked);
    EXPECT_EQ(Prefs::GetFloat("tx_volume"), c.stored) << c.asked;
    EXPECT_EQ(sound->Volume(), c.stored) << c.asked;
    // The music plays at a tenth of the master volume, so 0.4 gives 0.04.
    EXPECT_NEAR(MusicVolume(sound), c.stored * 0.1f, 1e-6) << c.asked;
  }
  // A NaN passes through an ordinary clamp by comparison, so it is tried on its own: the volume
  // stays at 0.4 and the listener hears no fourth value.
  sound->SetVolume(std::nanf(""));
  EXPECT_EQ(sound->Volume(), 0.4f);
  EXPECT_EQ(volumes, (std::vector<float>{1, 0, 0.4f}));
}

TEST_F(SoundMasterTest, MusicOffFadesOutAndStopsThenOnFadesBackIn) {
  SoundMaster* sound = Make(song);
  tw.Step(11);
  sound->SetMusic(false);
  EXPECT_EQ(Prefs::GetInt("tx_musicon"), 0);
  tw.Step(5);
  EXPECT_NEAR(MusicVolume(sound), 0.05f, 1e-4);
  // The source has to keep playing while it fades; it stops only once the volume has reached 0.
  EXPECT_TRUE(sound->musicSource->isPlaying());
  tw.Step(6);
  EXPECT_FALSE(sound->musicSource->isPlaying());
  EXPECT_EQ(MusicVolume(sound), 0);
  sound->SetMusic(true);
  EXPECT_TRUE(sound->musicSource->isPlaying());
  tw.Step(11);
  EXPECT_NEAR(MusicVolume(sound), 0.1f, 1e-6);

  AudioClipPtr other = AudioClip::Create("other", 30);
  sound->SetMusicAndPlay(nullptr);  // no clip: nothing changes
  EXPECT_EQ(sound->musicSource->clip(), song);
  sound->SetMusicAndPlay(other);
  EXPECT_EQ(sound->musicSource->clip(), other);
  EXPECT_EQ(backend().PlayCount("other"), 1);
}

TEST_F(SoundMasterTest, EffectsAreCappedAndCallBackWhenTheyEnd) {
  SoundMaster* sound = Make(nullptr);
  tw.Step();
  AudioClipPtr shortClip = AudioClip::Create("short", 0.2f);
  AudioClipPtr longClip = AudioClip::Create("long", 5);
  sound->PlayClip(0, shortClip, [this] { ++callbacks; });
  // One short and nine long clips fill the ten places.
  for (int i = 0; i < 9; ++i) sound->PlayClip(0, longClip);
  sound->PlayClip(0, shortClip, Vector3{1, 2, 3}, [this] { callbacks += 100; });  // an eleventh: dropped
  EXPECT_EQ(sound->tempAudioSources.size(), 10u);
  tw.Step(4);
  // Exactly 1, not 101: the short clip ended after 0.2 s and called back, while the dropped one
  // never does. Its end also frees the place used below.
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(sound->tempAudioSources.size(), 9u);
  sound->SoundPlayClipAtPos(0, shortClip, {1, 2, 3}, 0.5f, nullptr);  // room again
  EXPECT_EQ(sound->tempAudioSources.back()->volume(), 0.5f);
  EXPECT_EQ(sound->tempAudioSources.back()->transform()->position(), Vector3(1, 2, 3));
  // The first short clip and this one; the dropped request never reached the backend.
  EXPECT_EQ(backend().PlayCount("short"), 2);
  sound->StopAllClip(false);
  tw.Step(2);
  // The long clips last 5 s, so only the stop can have emptied the list this early.
  EXPECT_TRUE(sound->tempAudioSources.empty());
}

TEST_F(SoundMasterTest, AMissingClipStillWaitsItsDelayAndCallsBack) {
  SoundMaster* sound = Make(nullptr);
  tw.Step();
  sound->PlayClip(0.5f, nullptr, [this] { ++callbacks; });
  tw.Step(4);
  // Four frames make 0.4 s, short of the 0.5 s delay; two more pass it.
  EXPECT_EQ(callbacks, 0);
  tw.Step(2);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(SoundMasterTest, ALaterManagerDestroysItsOwnObject) {
  SoundMaster* first = Make(song);
  // Held in a Ref, which reads as empty once the object is destroyed; a plain pointer would dangle
  // after the step.
  Ref<GameObject> second = GameObject::Create("again")->AddComponent<SoundMaster>()->gameObject();
  tw.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(SoundMaster::Instance.get(), first);
  EXPECT_EQ(volumes.size(), 1u);
}

TEST_F(SoundMasterTest, AButtonClickPlaysItsOwnClipOrTheManagersOnce) {
  GameObject* buttons = CreateUIObject("buttons");
  auto* plain = CreateUIObject<Button>("plain", buttons->transform());
  auto* special = CreateUIObject<Button>("special", buttons->transform());
  plain->gameObject()->AddComponent<ButtonClickSound>();
  special->gameObject()->AddComponent<ButtonClickSound>()->clickSound = AudioClip::Create("ding", 0.1f);
  tw.Step();
  plain->onClick.Invoke();  // no sound manager yet: silent
  tw.Step();
  Make(nullptr);
  tw.Step();
  plain->onClick.Invoke();
  special->onClick.Invoke();
  tw.Step();
  // One play for two clicks on the plain button, as the first came before there was a manager and
  // is not made up for later.
  EXPECT_EQ(backend().PlayCount("click"), 1);
  EXPECT_EQ(backend().PlayCount("ding"), 1);
}

}  // namespace
}  // namespace Tarnix
