#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/levels/map/tarnix.h"

namespace Tarnix {

// The level map's own sound manager, apart from the game's audio manager: looping music with
// one-second fades and one-shot effects on temporary sources under this object, at most
// audioSoucesMaxCount alive at once. Sound on, music on and the volume are kept in the preference
// store under saveNameSound and saveNameMusic (1 on, 0 off) and saveNameVolume (a float), when
// saveSettings; the store is not flushed here.
//
// Start: the settings read (missing keys are written with 1, 1 and 1.0 first) and
// ChangeVolumeEvent raised; a looping child source "music" made; the volumes applied (the music at
// Volume x musicVolumeMult, every other source under the manager at Volume); the current music
// played.
//
// Music: PlayCurrentMusic cancels the running fade; with music on it fades the source to
// Volume x musicVolumeMult over 1 s, changing or starting the clip first (a stopped source starts
// from silence); with music off it stops the music: a fade from that volume to 0 over 1 s, then
// the source stops. Nothing without a current clip.
//
// Effects: each request waits its delay (counted in frame time, one end of frame at a time), plays
// its clip on a new source at the given position at Volume x the multiplier, waits for it to end,
// removes the source and runs its callback. A request while sound is off or the cap is reached is
// dropped, callback and all; a missing clip plays nothing but still waits and calls back.
//
// The first manager created is Instance; a later one destroys its own object.
class SoundMaster : public Behaviour {
 public:
  AudioClipPtr music;
  AudioClipPtr buttonClick;
  AudioClipPtr openWindow;
  AudioClipPtr closeWindow;
  unsigned audioSoucesMaxCount = 10;
  bool saveSettings = true;
  std::string saveNameSound = "tx_soundon";
  std::string saveNameMusic = "tx_musicon";
  std::string saveNameVolume = "tx_volume";
  Ref<AudioSource> musicSource;
  AudioClipPtr currentMusic;
  WaitForEndOfFrame wff;
  WaitForSeconds wfs0_1{0.1f};
  std::vector<Ref<AudioSource>> tempAudioSources;
  int musicVolumeTween = -1;
  static inline Ref<SoundMaster> Instance;
  Event<float> ChangeVolumeEvent;
  float musicVolumeMult = 0.1f;  // of Volume; used within 0..1

  bool SoundOn() const { return soundOn_; }
  bool MusicOn() const { return musicOn_; }
  float Volume() const { return volume_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetSound(bool on);
  // Then plays the current music, which fades it out when off.
  void SetMusic(bool on);
  // Kept within 0..1; NaN is ignored.
  void SetVolume(float volume);

  void SoundPlayClick(float playDelay, std::function<void()> callBack = nullptr);
  void SoundPlayOpenWindow(float playDelay, std::function<void()> callBack = nullptr);
  void SoundPlayCloseWindow(float playDelay, std::function<void()> callBack = nullptr);
  void PlayClip(float delay, AudioClipPtr clip);
  void PlayClip(float delay, AudioClipPtr clip, std::function<void()> completeCallBack);
  void PlayClip(float delay, AudioClipPtr clip, Vector3 position, std::function<void()> completeCallBack);
  void SoundPlayClipAtPos(float playDelay, AudioClipPtr clip, Vector3 pos, float volumeMultiplier,
                          std::function<void()> callBack);
  Coroutine PlayClipAtPoint(float playDelay, AudioClipPtr clip, Vector3 pos, float volumeMultiplier,
                            std::function<void()> completeCallBack);

  // A clip that exists becomes the current music and is (re)started.
  void SetMusicAndPlay(AudioClipPtr newMusic);
  void PlayCurrentMusic();
  void StopMusic();
  // Every source under the manager; the music only with stopMusic.
  void StopAllClip(bool stopMusic);

 private:
  float MusicVolume() const;
  void ApplyVolume();
  // Fades the music source from `from` to `to` over 1 s; `then` runs at its end.
  void FadeMusic(float from, float to, std::function<void()> then = nullptr);
  size_t LiveTempSources();

  bool soundOn_ = true;
  bool musicOn_ = true;
  float volume_ = 1;
};

}  // namespace Tarnix
