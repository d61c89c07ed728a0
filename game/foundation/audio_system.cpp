/*
 * Sends music and effects to two separate sources and haptics to the device. A missing source
 * turns its calls into no-ops, and the BGM and SFX switches change the mute state without stopping
 * playback.
 */
#include "game/foundation/audio_system.h"

namespace game {

void AudioSystem::Awake() {
  StaticInstance<AudioSystem>::Awake();
  Haptics::Prepare();
}

void AudioSystem::PlayMusic(AudioClipPtr clip, bool isLoop) {
  if (!_musicSource) return;
  _musicSource->SetClip(std::move(clip));
  _musicSource->Play();
  _musicSource->SetLoop(isLoop);
}

void AudioSystem::PauseMusic() {
  if (_musicSource) _musicSource->Pause();
}

void AudioSystem::ResumeMusic() {
  if (_musicSource) _musicSource->UnPause();
}

void AudioSystem::PlaySound(AudioClipPtr clip, float vol) {
  if (_soundsSource) _soundsSource->PlayOneShot(std::move(clip), vol);
}

void AudioSystem::PlaySound(AudioClipPtr clip, Vector3 pos, float vol) {
  if (!_soundsSource) return;
  // The shared effects source itself is moved and stays there, so later sounds played without a
  // position come from this place too.
  _soundsSource->transform()->SetPosition(pos);
  _soundsSource->PlayOneShot(std::move(clip), vol);
}

void AudioSystem::ToggleBGM() {
  if (_musicSource) _musicSource->SetMute(!_musicSource->mute());
}

void AudioSystem::HapticTap(HapticType type) {
  AudioSystem* audio = Instance();
  if (audio && audio->Vibaration) Haptics::Play(type);
}

void AudioSystem::ToggleSFX() {
  if (_soundsSource) _soundsSource->SetMute(!_soundsSource->mute());
}

}  // namespace game
