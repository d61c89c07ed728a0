/*
 * Plays a source's own clip on one engine voice and its one-shots on a list of further voices. The
 * setters for volume, mute, pitch and loop store the value and also push it to voices in play, so
 * a running voice and a later start agree. Voices can end without the source being told, so a kept
 * id may be stale: Prune drops finished one-shots, and the own id, where 0 means none, is checked
 * with Exists where that matters. Starting a voice goes through AudioEngine::Current(), the rest
 * through Engine(), which may be null.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_engine.h"
#include "engine/core/log/debug.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"

namespace engine {
namespace {

// The engine if it exists: a source that never woke has nothing playing.
AudioEngine* Engine() {
  World* world = World::current();
  return world ? world->FindSystem<AudioEngine>() : nullptr;
}

}  // namespace

// The voice ids, the pause flag and the start time keep their defaults; with a copied id, stopping
// the copy would stop the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      ignoreListenerPause_(other.ignoreListenerPause_),
      spatialBlend_(other.spatialBlend_) {}

void AudioSource::Awake() {
  // Asks for the engine up front, so that the later FindSystem lookups in Engine() find it.
  World::current()->System<AudioEngine>();
  oneShots_.reserve(4);  // so that the first one-shots in play (a crash's) allocate nothing
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

bool AudioSource::CanPlay(const char* op) const {
  if (isActiveAndEnabled()) return true;
  Debug::LogWarning(std::string("AudioSource.") + op + " on '" + (gameObject() ? gameObject()->name() : "?") +
                    "': can not play a disabled audio source");
  return false;
}

void AudioSource::Prune() const {
  AudioEngine* engine = Engine();
  // Without an engine no voice can exist, so the whole list goes. The list is mutable because
  // const queries such as isPlaying prune too.
  std::erase_if(oneShots_, [engine](const OneShot& s) { return !engine || !engine->Exists(s.voice); });
}

void AudioSource::SetClip(AudioClipPtr clip) {
  // Only the own voice is stopped; one-shots play on, and a start time set earlier still applies
  // to the new clip.
  if (AudioEngine* engine = Engine(); engine && voice_) engine->Stop(voice_);
  voice_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN too
  ApplyVolume();
}

// Backends take gains in 0..1: a one-shot scale above 1, below 0 or NaN stays inside.
float AudioSource::Gain(float scale) const {
  const float gain = volume_ * scale;
  // With volume 0.5, a scale of 3 gives 1.5 and is cut to 1. NaN fails the comparison and so
  // becomes 0.
  return !mute_ && gain > 0.0f ? std::min(gain, 1.0f) : 0.0f;
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::ApplyVolume() {
  AudioEngine* engine = Engine();
  if (!engine) return;
  if (voice_) engine->SetVolume(voice_, Gain(1.0f));
  Prune();
  // Each one-shot keeps its unmultiplied scale so that its gain can be worked out again: at scale
  // 0.5, lowering the volume from 0.8 to 0.4 takes it from 0.4 to 0.2.
  for (const OneShot& s : oneShots_) engine->SetVolume(s.voice, Gain(s.scale));
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  AudioEngine* engine = Engine();
  if (!engine) return;
  if (voice_) engine->SetPitch(voice_, pitch);
  Prune();
  for (const OneShot& s : oneShots_) engine->SetPitch(s.voice, pitch);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (AudioEngine* engine = Engine(); engine && voice_) engine->SetLoop(voice_, loop);
}

float AudioSource::time() const {
  AudioEngine* engine = Engine();
  if (engine && voice_ && engine->Exists(voice_)) return engine->TimeOf(voice_);
  // StartOwn resets startTime_, so a clip that has played out reads 0 here.
  return startTime_;
}

void AudioSource::SetTime(float seconds) {
  AudioEngine* engine = Engine();
  if (engine && voice_ && engine->Exists(voice_)) {
    // Restarted at the new place; a pause is kept.
    const bool wasPaused = paused_;
    startTime_ = seconds;
    StartOwn(0.0f);
    // StartOwn has cleared paused_ and put a new id in voice_, so the pause is applied again, to
    // the new voice.
    if (wasPaused) {
      engine->Pause(voice_);
      paused_ = true;
    }
    return;
  }
  startTime_ = std::max(seconds, 0.0f);
}

bool AudioSource::isPlaying() const {
  AudioEngine* engine = Engine();
  if (!engine) return false;
  if (voice_ && engine->IsPlaying(voice_)) return true;
  Prune();
  return std::any_of(oneShots_.begin(), oneShots_.end(), [engine](const OneShot& s) { return engine->IsPlaying(s.voice); });
}

// Replaces the own voice, stopping the old one first so that no unreachable voice plays on. The
// start time is used up: after SetTime(3), the first Play starts at 3 and the next one at 0.
void AudioSource::StartOwn(float delay) {
  AudioEngine& engine = AudioEngine::Current();
  if (voice_) engine.Stop(voice_);
  voice_ = engine.Start(this, clip_, Gain(1.0f), pitch_, loop_, delay, startTime_, ignoreListenerPause_);
  startTime_ = 0;
  paused_ = false;
}

void AudioSource::Play() {
  if (!clip_ || !CanPlay("Play")) return;
  StartOwn(0.0f);
}

void AudioSource::PlayDelayed(float seconds) {
  if (!clip_ || !CanPlay("PlayDelayed")) return;
  StartOwn(seconds);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!clip || !CanPlay("PlayOneShot")) return;
  AudioEngine& engine = AudioEngine::Current();
  const VoiceId voice = engine.Start(this, std::move(clip), Gain(volumeScale), pitch_, false, 0.0f, 0.0f,
                                     ignoreListenerPause_);
  Prune();
  // Only a voice the engine still holds is listed. Pruning just before keeps finished one-shots
  // from piling up.
  if (engine.Exists(voice)) oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Pause() {
  AudioEngine* engine = Engine();
  if (!engine) return;
  Prune();
  if (voice_ && engine->Exists(voice_)) {
    engine->Pause(voice_);
    paused_ = true;
  }
  for (const OneShot& s : oneShots_) engine->Pause(s.voice);
  // One flag covers the own voice and the one-shots, so it is also set when only one-shots were
  // there to pause.
  if (!oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
  AudioEngine* engine = Engine();
  if (!engine || !paused_) return;
  paused_ = false;
  if (voice_) engine->Resume(voice_);
  Prune();
  for (const OneShot& s : oneShots_) engine->Resume(s.voice);
}

void AudioSource::Stop() {
  AudioEngine* engine = Engine();
  if (engine) {
    if (voice_) engine->Stop(voice_);
    for (const OneShot& s : oneShots_) engine->Stop(s.voice);
  }
  voice_ = 0;
  // clear() keeps the vector's capacity, so the room taken in Awake serves later one-shots too.
  oneShots_.clear();
  paused_ = false;
  startTime_ = 0;
}

}  // namespace engine
