/*
 * Keeps the list of voices and advances their clocks once a frame, passing changes on to the
 * backend. Start adds a voice, and Sound announces it to the backend at once or, after a delay,
 * from Update. The `sounding` flag records that the backend knows a voice, and backend calls for a
 * voice depend on it. A voice can be held by its own pause or by the listener's, so the pause code
 * calls the backend only when the combined result changes.
 */
#include "engine/audio/audio_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/world/world.h"

namespace engine {

AudioEngine::AudioEngine(World& world) : world_(world), backend_(std::make_unique<NullAudioBackend>()) {
  voices_.reserve(kReservedVoices);
  ended_.reserve(kReservedVoices);
  world.AddHook(frame_order::kAudio, [this] { Update(); });
}

AudioEngine::~AudioEngine() {
  for (const Voice& v : voices_) {
    if (v.sounding) backend_->Stop(v.id);
  }
}

AudioEngine& AudioEngine::Current() { return World::current()->System<AudioEngine>(); }

void AudioEngine::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // A null argument selects the silent backend, so backend_ can be used without a null test.
  if (!backend) backend = std::make_unique<NullAudioBackend>();
  for (const Voice& v : voices_) {
    if (v.sounding) backend_->Stop(v.id);
  }
  backend_ = std::move(backend);
  for (const Voice& v : voices_) {
    if (!v.sounding) continue;
    // Voices still waiting out a delay were skipped above and will start on the new backend from
    // Update. A held voice is played and then paused, so that a later Resume finds it there.
    backend_->Play(v.id, v.clip, Gain(v), v.pitch, v.loop, v.time);
    if (Held(v)) backend_->Pause(v.id);
  }
}

NullAudioBackend* AudioEngine::nullBackend() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

void AudioEngine::SetListenerVolume(float volume) {
  listenerVolume_ = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN too
  for (const Voice& v : voices_) {
    if (v.sounding) backend_->SetVolume(v.id, Gain(v));
  }
}

void AudioEngine::SetListenerPaused(bool paused) {
  if (paused == listenerPaused_) return;
  listenerPaused_ = paused;
  for (const Voice& v : voices_) {
    // A voice paused on its own is already paused in the backend and must stay so when the
    // listener resumes.
    if (!v.sounding || v.paused || v.ignoresListenerPause) continue;
    paused ? backend_->Pause(v.id) : backend_->Resume(v.id);
  }
}

// Also called on a voice that is not yet in voices_, so it works on the reference and not by id. A
// zero-length clip is played and stopped at once, so the backend still sees it.
bool AudioEngine::Sound(Voice& v) {
  v.sounding = true;
  backend_->Play(v.id, v.clip, Gain(v), v.pitch, v.loop, v.time);
  if (v.clip->length <= 0.0f) {
    backend_->Stop(v.id);
    v.sounding = false;
    return false;
  }
  if (Held(v)) backend_->Pause(v.id);
  return true;
}

VoiceId AudioEngine::Start(Object* owner, AudioClipPtr clip, float volume, float pitch, bool loop, float delay,
                           float startTime, bool ignoresListenerPause) {
  // Ids count up from 1, so 0 never names a voice.
  if (!clip) return 0;
  Voice v;
  v.id = nextId_++;
  v.owner = Ref<Object>(owner);
  // Tells a voice started without an owner from one whose owner has since been destroyed; the Ref
  // is empty in both cases.
  v.hasOwner = owner != nullptr;
  v.clip = std::move(clip);
  v.volume = volume;
  v.pitch = pitch;
  v.loop = loop;
  v.ignoresListenerPause = ignoresListenerPause;
  v.delay = std::max(delay, 0.0f);
  v.time = v.clip->length > 0 ? std::clamp(startTime, 0.0f, v.clip->length) : 0.0f;
  const VoiceId id = v.id;
  // A delayed voice is stored without telling the backend. One that ends as it starts is not
  // stored, yet its id is still returned, and Exists is then false for it.
  if (v.delay > 0.0f || Sound(v)) voices_.push_back(std::move(v));
  return id;
}

// The pointer is into voices_, so adding or erasing a voice invalidates it.
AudioEngine::Voice* AudioEngine::Find(VoiceId voice) {
  for (auto& v : voices_) {
    if (v.id == voice) return &v;
  }
  return nullptr;
}

const AudioEngine::Voice* AudioEngine::Find(VoiceId voice) const {
  return const_cast<AudioEngine*>(this)->Find(voice);
}

void AudioEngine::Stop(VoiceId voice) {
  auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
  if (it == voices_.end()) return;
  if (it->sounding) backend_->Stop(voice);
  voices_.erase(it);
}

void AudioEngine::Pause(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v || v->paused) return;
  // Read before the flag changes: if the listener's pause already holds the voice, the backend has
  // paused it and is not told again.
  const bool wasHeld = Held(*v);
  v->paused = true;
  if (v->sounding && !wasHeld) backend_->Pause(voice);
}

void AudioEngine::Resume(VoiceId voice) {
  Voice* v = Find(voice);
  if (!v || !v->paused) return;
  v->paused = false;
  // While the listener's pause still holds the voice, only the flag is cleared;
  // SetListenerPaused(false) resumes it later.
  if (v->sounding && !Held(*v)) backend_->Resume(voice);
}

void AudioEngine::SetVolume(VoiceId voice, float volume) {
  Voice* v = Find(voice);
  if (!v || v->volume == volume) return;
  v->volume = volume;
  if (v->sounding) backend_->SetVolume(voice, Gain(*v));
}

void AudioEngine::SetPitch(VoiceId voice, float pitch) {
  Voice* v = Find(voice);
  if (!v || v->pitch == pitch) return;
  v->pitch = pitch;
  if (v->sounding) backend_->SetPitch(voice, pitch);
}

void AudioEngine::SetLoop(VoiceId voice, bool loop) {
  Voice* v = Find(voice);
  if (!v || v->loop == loop) return;
  v->loop = loop;
  if (v->sounding) backend_->SetLoop(voice, loop);
}

bool AudioEngine::Exists(VoiceId voice) const { return Find(voice) != nullptr; }

// True during the start delay too, before anything is heard.
bool AudioEngine::IsPlaying(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v && !Held(*v);
}

float AudioEngine::TimeOf(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? v->time : 0.0f;
}

void AudioEngine::Update() {

  const float dt = static_cast<float>(world_.time().unscaledDeltaTime);
  std::vector<VoiceId>& ended = ended_;
  ended.clear();
  for (Voice& v : voices_) {
    // Tested before the pause, so a paused voice also ends when its owner is destroyed. Ids are
    // collected and erased after the loop, because erasing here would upset the iteration.
    if (v.hasOwner && !v.owner) {
      ended.push_back(v.id);
      continue;
    }
    // A held voice's delay stands still as well.
    if (Held(v)) continue;
    float step = dt;
    if (v.delay > 0.0f) {
      v.delay -= step;
      if (v.delay > 0.0f) continue;
      // With 0.010 s of delay left and a 0.016 s frame, the delay falls to -0.006 and the clip
      // advances by 0.006 s.
      step = -v.delay;  // the rest of the frame is played
      v.delay = 0.0f;
      if (!Sound(v)) {
        ended.push_back(v.id);
        continue;
      }
    }
    const float length = v.clip->length;
    // A negative pitch counts as 0 here, so the voice stays where it is and does not reach its
    // end.
    v.time += step * std::max(v.pitch, 0.0f);
    if (v.time < length) continue;
    if (v.loop) {
      // Keeps the overshoot, even over several loops: 2.3 s into a 1 s clip becomes 0.3 s. The
      // length is above 0 here, since Sound turns away zero-length clips.
      v.time = std::fmod(v.time, length);
    } else {
      v.time = length;
      ended.push_back(v.id);
    }
  }
  for (VoiceId id : ended) {
    Voice* v = Find(id);
    // Also taken by a voice whose owner died during its delay; the backend never heard of it.
    if (v && !v->sounding) {
      std::erase_if(voices_, [id](const Voice& x) { return x.id == id; });  // its zero-length start already ended it
    } else {
      Stop(id);
    }
  }
}

}  // namespace engine
