/*
 * Keeps the map's sound settings and drives its music and one-shot effects. Music changes go
 * through PlayCurrentMusic or StopMusic, which replace the running fade by way of FadeMusic, so
 * musicVolumeTween names the latest one. Effect requests funnel into SoundPlayClipAtPos, which
 * starts one PlayClipAtPoint coroutine each; those share tempAudioSources as the count against the
 * cap. Awake has to settle Instance before Start tests it, and Start makes the source that the
 * music methods need.
 */
#include "game/levels/map/sound/sound_master.h"

#include <algorithm>
#include <cmath>

#include "game/levels/map/first_instance.h"
#include "game/levels/map/tween/simple_tween.h"

namespace Tarnix {

void SoundMaster::Awake() {
  Debug::Log("sound base awake");
  if (!KeepFirstInstance(Instance, this)) return;
  wff = WaitForEndOfFrame{};
  wfs0_1 = WaitForSeconds{0.1f};
}

void SoundMaster::Start() {
  if (Instance.get() != this) return;  // a duplicate on its way out
  volume_ = 1;
  soundOn_ = musicOn_ = true;
  if (saveSettings) {
    if (!Prefs::HasKey(saveNameSound)) Prefs::SetInt(saveNameSound, 1);
    if (!Prefs::HasKey(saveNameMusic)) Prefs::SetInt(saveNameMusic, 1);
    if (!Prefs::HasKey(saveNameVolume)) Prefs::SetFloat(saveNameVolume, volume_);
    soundOn_ = Prefs::GetInt(saveNameSound) > 0;
    musicOn_ = Prefs::GetInt(saveNameMusic) > 0;
    const float stored = Prefs::GetFloat(saveNameVolume, 1);
    // A stored NaN falls back to full volume, and anything else is clamped, so 1.5 counts as 1.
    volume_ = std::isnan(stored) ? 1.0f : Mathf::Clamp01(stored);
    ChangeVolumeEvent.Raise(volume_);
  }
  GameObject* musicObject = GameObject::Create("music", transform());
  musicObject->transform()->SetPosition(transform()->position());
  auto* source = musicObject->AddComponent<AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(true);
  musicSource = source;
  tempAudioSources.clear();
  currentMusic = music;
  ApplyVolume();
  PlayCurrentMusic();
}

void SoundMaster::OnDestroy() { SimpleTween::Cancel(musicVolumeTween, false); }

float SoundMaster::MusicVolume() const { return volume_ * Mathf::Clamp01(musicVolumeMult); }

void SoundMaster::ApplyVolume() {
  for (AudioSource* source : GetComponentsInChildren<AudioSource>(true)) {
    source->SetVolume(source == musicSource.get() ? MusicVolume() : volume_);
  }
}

void SoundMaster::SetSound(bool on) {
  soundOn_ = on;
  if (saveSettings) Prefs::SetInt(saveNameSound, on ? 1 : 0);
}

void SoundMaster::SetMusic(bool on) {
  musicOn_ = on;
  if (saveSettings) Prefs::SetInt(saveNameMusic, on ? 1 : 0);
  PlayCurrentMusic();
}

void SoundMaster::SetVolume(float volume) {
  if (std::isnan(volume)) return;
  volume_ = Mathf::Clamp01(volume);
  if (saveSettings) Prefs::SetFloat(saveNameVolume, volume_);
  ApplyVolume();
  ChangeVolumeEvent.Raise(volume_);
}

void SoundMaster::FadeMusic(float from, float to, std::function<void()> then) {
  Ref<AudioSource> source = musicSource;
  // The callback holds the source and not the manager, because the tween lives in SimpleTween's
  // pool and can outlast both.
  SimpleTweenObject& fade = SimpleTween::Value(gameObject(), from, to, 1).SetOnUpdate([source](float v) {
    if (source) source->SetVolume(v);
  });
  fade.AddCompleteCallBack(std::move(then));
  // The ID is kept and not the record, which may carry another tween by the time of the next
  // cancel.
  musicVolumeTween = fade.ID();
}

void SoundMaster::PlayCurrentMusic() {
  // No completion here: that of a fade-out would stop the source, and music switched back on in
  // mid-fade has to carry on from the level it had reached.
  SimpleTween::Cancel(musicVolumeTween, false);
  if (!musicSource || !currentMusic) return;
  if (!musicOn_) {
    StopMusic();
    return;
  }
  AudioSource* source = musicSource.get();
  const float target = MusicVolume();
  if (source->isPlaying() && source->clip() == currentMusic) {
    if (source->volume() != target) FadeMusic(source->volume(), target);
  } else if (source->isPlaying()) {
    source->Stop();
    source->SetClip(currentMusic);
    source->Play();
    FadeMusic(source->volume(), target);
  } else {
    source->SetClip(currentMusic);
    source->SetVolume(0);
    source->Play();
    FadeMusic(0, target);
  }
}

void SoundMaster::StopMusic() {
  // With completion, so a second call during a fade-out ends it at once: the callback stops the
  // source and the test below returns.
  SimpleTween::Cancel(musicVolumeTween, true);
  if (!musicSource || !musicSource->isPlaying()) return;
  Ref<AudioSource> source = musicSource;
  FadeMusic(MusicVolume(), 0, [source] {
    if (!source) return;
    source->Stop();
    source->SetVolume(0);
  });
}

void SoundMaster::StopAllClip(bool stopMusic) {
  for (AudioSource* source : GetComponentsInChildren<AudioSource>(true)) {
    // Stopping an effect also ends the wait in its PlayClipAtPoint, which then removes the source
    // and runs the callback.
    if (stopMusic || source != musicSource.get()) source->Stop();
  }
}

void SoundMaster::SetMusicAndPlay(AudioClipPtr newMusic) {
  if (!newMusic) return;
  currentMusic = std::move(newMusic);
  PlayCurrentMusic();
}

size_t SoundMaster::LiveTempSources() {
  // Sources destroyed from elsewhere would otherwise hold their place under the cap.
  std::erase_if(tempAudioSources, [](const Ref<AudioSource>& s) { return !s; });
  return tempAudioSources.size();
}

void SoundMaster::SoundPlayClick(float playDelay, std::function<void()> callBack) {
  SoundPlayClipAtPos(playDelay, buttonClick, transform()->position(), 1, std::move(callBack));
}

void SoundMaster::SoundPlayOpenWindow(float playDelay, std::function<void()> callBack) {
  SoundPlayClipAtPos(playDelay, openWindow, transform()->position(), 1, std::move(callBack));
}

void SoundMaster::SoundPlayCloseWindow(float playDelay, std::function<void()> callBack) {
  SoundPlayClipAtPos(playDelay, closeWindow, transform()->position(), 1, std::move(callBack));
}

void SoundMaster::PlayClip(float delay, AudioClipPtr clip) { PlayClip(delay, std::move(clip), nullptr); }

void SoundMaster::PlayClip(float delay, AudioClipPtr clip, std::function<void()> completeCallBack) {
  SoundPlayClipAtPos(delay, std::move(clip), transform()->position(), 1, std::move(completeCallBack));
}

void SoundMaster::PlayClip(float delay, AudioClipPtr clip, Vector3 position, std::function<void()> completeCallBack) {
  SoundPlayClipAtPos(delay, std::move(clip), position, 1, std::move(completeCallBack));
}

void SoundMaster::SoundPlayClipAtPos(float playDelay, AudioClipPtr clip, Vector3 pos, float volumeMultiplier,
                                     std::function<void()> callBack) {
  StartCoroutine(PlayClipAtPoint(playDelay, std::move(clip), pos, volumeMultiplier, std::move(callBack)));
}

// The arguments are taken by value since the coroutine runs on after its caller has returned, when
// references could dangle.
Coroutine SoundMaster::PlayClipAtPoint(float playDelay, AudioClipPtr clip, Vector3 pos, float volumeMultiplier,
                                       std::function<void()> completeCallBack) {
  // A source joins the list before its delay, so waiting requests count too: with a cap of 10 and
  // 10 waiting or playing, the next is dropped.
  if (!soundOn_ || LiveTempSources() >= audioSoucesMaxCount) co_return;
  GameObject* sourceObject = GameObject::Create("tempAudioSource", transform());
  sourceObject->transform()->SetPosition(pos);
  auto* created = sourceObject->AddComponent<AudioSource>();
  created->SetPlayOnAwake(false);
  created->SetVolume(volume_ * volumeMultiplier);
  Ref<AudioSource> source = created;
  tempAudioSources.push_back(source);
  float waited = 0;
  // With a delay of 0.05 and frames of 0.02 the sum goes 0.02, 0.04, 0.06, so three frame ends
  // pass; with a delay of 0 none does.
  while (waited < playDelay) {
    waited += Time::deltaTime();
    co_await wff;
  }
  if (clip && source) {
    source->SetClip(clip);
    source->Play();
    while (source && source->isPlaying()) co_await wff;
  }
  // Taken off the list before the callback runs, which can then start another sound in the freed
  // place.
  std::erase(tempAudioSources, source);
  if (source) Object::Destroy(source->gameObject());
  if (completeCallBack) completeCallBack();
}

}  // namespace Tarnix
