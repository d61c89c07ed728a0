/*
 * Turns every backend call into a Call entry in a list and produces no sound. Each override fills
 * in the fields its kind uses and hands the entry to Record, which also tracks which clip each
 * live voice plays; that is how a Stop or SetVolume, given only a voice id, gets its clip name.
 * Clearing the calls leaves that tracking and the kept names alone.
 */
#include "engine/audio/null_audio_backend.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

NullAudioBackend::Call CallOf(NullAudioBackend::CallKind kind, VoiceId voice) {
  NullAudioBackend::Call call;
  call.kind = kind;
  call.voice = voice;
  return call;
}

}  // namespace

void NullAudioBackend::Record(Call call) {
  auto live = voices_.begin() + static_cast<std::ptrdiff_t>(liveVoices_);
  auto it = std::find_if(voices_.begin(), live, [&](const VoiceClip& v) { return v.voice == call.voice; });
  if (call.kind == CallKind::Play) {
    if (it == live) {
      // Entries past liveVoices_ are spare and reused first. Growing the vector invalidates
      // iterators, so `it` is taken again afterwards.
      if (liveVoices_ == voices_.size()) voices_.emplace_back();
      it = voices_.begin() + static_cast<std::ptrdiff_t>(liveVoices_++);
      it->voice = call.voice;
    }
    it->clip = call.clip;
  } else if (it != live) {
    // The name is copied before the swap below, which puts another voice's entry in this place. A
    // call for a voice that is not live keeps an empty name.
    call.clip = it->clip;
    // The last live entry takes the stopped one's place.
    if (call.kind == CallKind::Stop) std::swap(*it, voices_[--liveVoices_]);
  }
  if (calls_.capacity() < kCallLimit) calls_.reserve(kCallLimit);
  // With 100000 calls held, the oldest 50000 go and the new one becomes entry 50001; the capacity
  // stays.
  if (calls_.size() >= kCallLimit) calls_.erase(calls_.begin(), calls_.begin() + kCallLimit / 2);
  calls_.push_back(std::move(call));
}

std::string_view NullAudioBackend::Intern(std::string_view name) {
  if (name.empty()) return {};
  for (const std::string& kept : names_) {
    if (kept == name) return kept;
  }
  // The view points into names_ and not at the caller's string, so a recorded name outlives its
  // clip.
  return names_.emplace_back(name);
}

void NullAudioBackend::Play(VoiceId voice, const AudioClipPtr& clip, float volume, float pitch, bool loop,
                            float startTime) {
  Call call = CallOf(CallKind::Play, voice);
  if (clip) call.clip = Intern(clip->name);
  call.volume = volume;
  call.pitch = pitch;
  call.loop = loop;
  call.startTime = startTime;
  Record(std::move(call));
}

void NullAudioBackend::Stop(VoiceId voice) { Record(CallOf(CallKind::Stop, voice)); }
void NullAudioBackend::Pause(VoiceId voice) { Record(CallOf(CallKind::Pause, voice)); }
void NullAudioBackend::Resume(VoiceId voice) { Record(CallOf(CallKind::Resume, voice)); }

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
  Call call = CallOf(CallKind::SetVolume, voice);
  call.volume = volume;
  Record(std::move(call));
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
  Call call = CallOf(CallKind::SetPitch, voice);
  call.pitch = pitch;
  Record(std::move(call));
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
  Call call = CallOf(CallKind::SetLoop, voice);
  call.loop = loop;
  Record(std::move(call));
}

std::vector<NullAudioBackend::Call> NullAudioBackend::plays() const {
  std::vector<Call> out;
  for (const auto& c : calls_) {
    if (c.kind == CallKind::Play) out.push_back(c);
  }
  return out;
}

// Counts only calls still held: starts dropped by Clear or by the limit are not included.
int NullAudioBackend::PlayCount(std::string_view clipName) const {
  int n = 0;
  for (const auto& c : calls_) n += (c.kind == CallKind::Play && c.clip == clipName) ? 1 : 0;
  return n;
}

}  // namespace engine
