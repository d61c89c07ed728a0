/*
 * Plays voices on SDL2_mixer channels from samples converted to the device's format. Play stores a
 * Voice and Start gives it a chunk and a channel, while PcmOf supplies the converted clip from a
 * cache. The mixer is not asked how far a voice has got: PositionOf works it out from `position`,
 * `since` and the pitch, so whatever changes the pace has to settle `position` first.
 * channelOwner_ maps each channel to its voice, with 0 for none. A finished voice stays in voices_
 * until it is stopped, fails to restart or its channel is handed to another.
 */
#include "engine/backend/windowed/mixer_audio_backend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {

constexpr int kStartChannels = 32;

// Linear resampling of `frames` frames read through `sample(frame, channel)` (-1..1) into
// 16-bit interleaved frames, starting at frame `start` and stepping `step` source frames per
// output frame. Mono spreads to every channel; extra source channels fold into the last one.
std::vector<int16_t> Resample(const std::function<float(size_t, int)>& sample, size_t frames, int sourceChannels,
                              int channels, double start, double step) {
  std::vector<int16_t> out;
  if (frames == 0 || step <= 0 || start >= static_cast<double>(frames)) return out;
  // With 10 frames, start 2 and step 1.5 this is 8 / 1.5, cut to 5 output frames, read at 2, 3.5,
  // 5, 6.5 and 8. The one at 3.5 is half of frame 3 and half of frame 4.
  const size_t count = static_cast<size_t>((static_cast<double>(frames) - start) / step);
  out.reserve(count * static_cast<size_t>(channels));
  for (size_t i = 0; i < count; ++i) {
    const double at = start + static_cast<double>(i) * step;
    const size_t f0 = std::min(static_cast<size_t>(at), frames - 1);
    // The last frame has no successor and blends with itself.
    const size_t f1 = std::min(f0 + 1, frames - 1);
    const float t = static_cast<float>(at - static_cast<double>(f0));
    for (int c = 0; c < channels; ++c) {
      const int from = std::min(c, sourceChannels - 1);
      const float v = sample(f0, from) * (1 - t) + sample(f1, from) * t;
      out.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
    }
  }
  return out;
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = std::string("no audio: ") + SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (error) *error = std::string("no sound device: ") + Mix_GetError();
    // Undoes the successful SDL_InitSubSystem, as no object exists yet whose destructor would do
    // it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioBackend> self(new MixerAudioBackend());
  Uint16 format = 0;
  // Resampling must follow what the mixer really opened, which may differ from the rate and
  // channel count asked for.
  Mix_QuerySpec(&self->frequency_, &format, &self->channels_);
  self->channelOwner_.assign(static_cast<size_t>(Mix_AllocateChannels(kStartChannels)), 0);
  return self;
}

MixerAudioBackend::~MixerAudioBackend() {
  // Everything is silenced and the chunks are freed while the mixer is still open; closing it
  // comes after.
  Mix_HaltChannel(-1);
  for (auto& [id, voice] : voices_) Release(voice);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double MixerAudioBackend::Now() const { return static_cast<double>(SDL_GetTicks64()) / 1000.0; }

// Float samples are preferred, then 16-bit ones, then the file. A clip that yields nothing is
// cached with empty samples too, so a failed load is not tried again while that clip lives.
const MixerAudioBackend::Pcm* MixerAudioBackend::PcmOf(const AudioClipPtr& clip) {
  auto it = pcm_.find(clip.get());
  // The address alone is not enough, since a new clip may sit where a dead one was.
  if (it != pcm_.end() && it->second.clip.lock() == clip) return &it->second;
  std::erase_if(pcm_, [](const auto& entry) { return entry.second.clip.expired(); });
  Pcm pcm;
  pcm.clip = clip;
  // Source frames per device frame: a 22050 Hz clip on a 44100 Hz device steps by 0.5 and doubles
  // its frame count.
  const double step = clip->frequency > 0 ? static_cast<double>(clip->frequency) / frequency_ : 1.0;
  const int sourceChannels = std::max(1, clip->channels);
  if (!clip->samples.empty() && clip->frequency > 0) {
    const auto& s = clip->samples;
    pcm.samples = Resample([&](size_t f, int c) { return s[f * static_cast<size_t>(sourceChannels) + static_cast<size_t>(c)]; },
                           s.size() / static_cast<size_t>(sourceChannels), sourceChannels, channels_, 0, step);
  } else if (!clip->samples16.empty() && clip->frequency > 0) {
    const auto& s = clip->samples16;
    pcm.samples = Resample(
        [&](size_t f, int c) { return s[f * static_cast<size_t>(sourceChannels) + static_cast<size_t>(c)] / 32768.0f; },
        s.size() / static_cast<size_t>(sourceChannels), sourceChannels, channels_, 0, step);
  } else if (!clip->path.empty()) {
    if (Mix_Chunk* loaded = Mix_LoadWAV(clip->path.c_str())) {
      const auto* data = reinterpret_cast<const int16_t*>(loaded->abuf);
      pcm.samples.assign(data, data + loaded->alen / sizeof(int16_t));
      Mix_FreeChunk(loaded);
    }
  }
  return &(pcm_[clip.get()] = std::move(pcm));
}

// From position 2 s, after 1.5 s at pitch 2, the result is 2 + 3 = 5 s; a looping clip 4 s long
// wraps that to 1 s. While paused, `position` is already the answer. Without looping the result
// can run past the clip's end.
double MixerAudioBackend::PositionOf(const Voice& v) const {
  double p = v.position + (v.paused ? 0.0 : (Now() - v.since) * v.pitch);
  const double length = v.clip ? v.clip->length : 0.0;
  if (v.loop && length > 0) p = std::fmod(p, length);
  return p;
}

// On false the voice holds no channel or chunk, and both callers then erase it from voices_.
bool MixerAudioBackend::Start(VoiceId id, Voice& v) {
  const Pcm* pcm = PcmOf(v.clip);
  if (!pcm || pcm->samples.empty()) return false;
  const size_t frames = pcm->samples.size() / static_cast<size_t>(channels_);
  const double startFrame = v.position * frequency_;
  const int16_t* data = pcm->samples.data();
  size_t count = pcm->samples.size();
  // A start within the first frame at normal pitch can play the cached samples directly, shared by
  // every such voice.
  if (startFrame >= 1.0 || std::fabs(v.pitch - 1.0f) > 1e-4f) {
    const auto& s = pcm->samples;
    const int ch = channels_;
    v.own = Resample([&](size_t f, int c) { return s[f * static_cast<size_t>(ch) + static_cast<size_t>(c)] / 32768.0f; },
                     frames, channels_, channels_, startFrame, std::max(0.01f, v.pitch));
    if (v.own.empty()) return false;
    data = v.own.data();
    count = v.own.size();
  }
  // The chunk points at the samples without copying them, so they must outlive it. Those in `own`
  // live in the voice; cached ones stay because the voice's clip pointer keeps the clip from
  // expiring, and PcmOf drops only expired clips.
  v.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(const_cast<int16_t*>(data)), static_cast<Uint32>(count * sizeof(int16_t)));
  if (!v.chunk) return false;
  int channel = Mix_PlayChannel(-1, v.chunk, v.loop ? -1 : 0);
  if (channel < 0) {
    // All channels are busy, so their number is doubled, 32 to 64 the first time, and
    // channelOwner_ grows to match before the new channel is used as an index.
    const int more = Mix_AllocateChannels(static_cast<int>(channelOwner_.size()) * 2);
    channelOwner_.resize(static_cast<size_t>(more), 0);
    channel = Mix_PlayChannel(-1, v.chunk, v.loop ? -1 : 0);
  }
  if (channel < 0) {
    Release(v);
    return false;
  }
  // A channel is only handed out once its last voice has finished: that voice is over.
  if (VoiceId previous = channelOwner_[static_cast<size_t>(channel)]; previous && previous != id) {
    auto it = voices_.find(previous);
    if (it != voices_.end()) {
      // Cleared before Release, which would otherwise halt the channel that has just begun playing
      // the new voice.
      it->second.channel = -1;
      Release(it->second);
      voices_.erase(it);
    }
  }
  channelOwner_[static_cast<size_t>(channel)] = id;
  v.channel = channel;
  // The mixer's scale ends at 128, so a volume of 0.5 becomes 64.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(v.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  // A paused voice that is restarted, say for a new pitch, stays paused.
  if (v.paused) Mix_Pause(channel);
  v.since = Now();
  return true;
}

// The channel is halted before its chunk is freed, and the chunk is freed before the samples in
// `own` that it may point to. The voice itself stays in voices_, ready for another Start.
void MixerAudioBackend::Release(Voice& v) {
  if (v.channel >= 0) {
    Mix_HaltChannel(v.channel);
    if (channelOwner_[static_cast<size_t>(v.channel)] != 0) channelOwner_[static_cast<size_t>(v.channel)] = 0;
    v.channel = -1;
  }
  if (v.chunk) Mix_FreeChunk(v.chunk);  // a quick-loaded chunk leaves its samples alone
  v.chunk = nullptr;
  v.own.clear();
}

MixerAudioBackend::Voice* MixerAudioBackend::Find(VoiceId id) {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

const MixerAudioBackend::Voice* MixerAudioBackend::Find(VoiceId id) const {
  auto it = voices_.find(id);
  return it == voices_.end() ? nullptr : &it->second;
}

void MixerAudioBackend::Play(VoiceId id, const AudioClipPtr& clip, float volume, float pitch, bool loop, float startTime) {
  // Without a clip the call does nothing, and a voice already playing under this id carries on.
  if (!clip) return;
  Stop(id);
  Voice v;
  v.clip = clip;
  v.volume = volume;
  v.pitch = pitch;
  v.loop = loop;
  v.position = std::max(0.0f, startTime);
  // Stored before it starts, because the chunk may point into the voice's own samples and Start
  // needs the voice at its lasting address.
  auto [it, added] = voices_.emplace(id, std::move(v));
  if (!Start(id, it->second)) voices_.erase(it);
}

void MixerAudioBackend::Stop(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  Release(it->second);
  voices_.erase(it);
}

void MixerAudioBackend::Pause(VoiceId id) {
  Voice* v = Find(id);
  if (!v || v->paused) return;
  // Read before `paused` is set; afterwards PositionOf would leave out the time played since
  // `since`.
  v->position = PositionOf(*v);
  v->paused = true;
  if (v->channel >= 0) Mix_Pause(v->channel);
}

void MixerAudioBackend::Resume(VoiceId id) {
  Voice* v = Find(id);
  if (!v || !v->paused) return;
  v->paused = false;
  // Restarts the clock so that the time spent paused is not counted as played.
  v->since = Now();
  if (v->channel >= 0) Mix_Resume(v->channel);
}

void MixerAudioBackend::SetVolume(VoiceId id, float volume) {
  Voice* v = Find(id);
  if (!v) return;
  // Kept unclamped in the voice as well, so that a restart applies it to the new channel.
  v->volume = volume;
  if (v->channel >= 0) Mix_Volume(v->channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// The position is taken first and becomes the starting point of the new chunk. A voice that has
// already run past its end has no samples left to play, so Start fails and the voice is removed.
void MixerAudioBackend::Restart(VoiceId id) {
  Voice* v = Find(id);
  if (!v) return;
  const double at = PositionOf(*v);
  Release(*v);
  v->position = at;
  if (!Start(id, *v)) voices_.erase(id);
}

void MixerAudioBackend::SetPitch(VoiceId id, float pitch) {
  Voice* v = Find(id);
  if (!v || v->pitch == pitch) return;
  // Settled under the old pitch: 4 s played at pitch 1 stay 4 s when the pitch becomes 2, where
  // computing it afterwards would give 8.
  v->position = PositionOf(*v);
  v->since = Now();
  v->pitch = pitch;
  Restart(id);
}

void MixerAudioBackend::SetLoop(VoiceId id, bool loop) {
  Voice* v = Find(id);
  if (!v || v->loop == loop) return;
  // Taken while the old `loop` still holds, so a voice leaving its loop gets a position wrapped
  // into the clip.
  v->position = PositionOf(*v);
  v->since = Now();
  v->loop = loop;
  Restart(id);
}

bool MixerAudioBackend::IsSounding(VoiceId id) const {
  const Voice* v = Find(id);
  // Having a channel is not enough, as a finished voice keeps its number; the mixer has to report
  // the channel as active.
  return v && v->channel >= 0 && channelOwner_[static_cast<size_t>(v->channel)] == id && Mix_Playing(v->channel);
}

bool MixerAudioBackend::IsPaused(VoiceId id) const {
  const Voice* v = Find(id);
  return v && v->channel >= 0 && Mix_Paused(v->channel);
}

}  // namespace engine
