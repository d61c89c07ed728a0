#pragma once
#include "engine/audio/audio_source.h"
#include "engine/extras/haptics/haptics.h"
#include "game/base/static_instance.h"

namespace game {

// The game's audio manager on the persistent "SoundManager" object: a music channel and an
// effects channel, a mute switch for each and the vibration switch that gameplay reads before
// a haptic effect. Nothing here is stored: the switches start as set on the template.
class AudioSystem : public StaticInstance<AudioSystem> {
 public:
  Ref<AudioSource> _musicSource;
  Ref<AudioSource> _soundsSource;
  bool Vibaration = true;

  bool BGM() const { return _musicSource && !_musicSource->mute(); }
  bool SFX() const { return _soundsSource && !_soundsSource->mute(); }

  // Puts clip on the music channel and plays it from the beginning, then sets looping.
  void PlayMusic(AudioClipPtr clip, bool isLoop);
  void PauseMusic();
  void ResumeMusic();
  // Plays clip once on the effects channel at `vol`, on top of what it plays.
  void PlaySound(AudioClipPtr clip, float vol);
  void PlaySound(AudioClipPtr clip, Vector3 pos, float vol);
  void ToggleBGM();
  void ToggleSFX();
  void ToggleVib() { Vibaration = !Vibaration; }

  // Plays a haptic preset while the vibration switch is on; nothing without an audio manager.
  static void HapticTap(HapticType type);

 protected:
  // Also sets up the haptics, so that the first effect in play allocates nothing.
  void Awake() override;
};

}  // namespace game
