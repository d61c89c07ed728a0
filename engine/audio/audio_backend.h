#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/audio/audio_clip.h"

namespace engine {

// The voices a level plays at once, which the audio keeps room for so that a new one in play
// allocates nothing.
inline constexpr size_t kReservedVoices = 32;

// Identifies one playing sound (a source's clip or one of its one-shots); never reused within
// an AudioEngine.
using VoiceId = uint64_t;

// Where the AudioEngine's voices are heard. The engine keeps time itself, on game frames (what
// plays, how far it is, when it ends), so that play state is deterministic whatever the
// backend; a backend only renders what it is told and reports nothing back. The engine tells
// it when a voice ends by reaching the end of its clip too (Stop), and a backend that finished
// a voice on its own just ignores the later calls for it.
//
// `volume` is the final gain, 0..1: the source's volume times a one-shot's scale times the
// listener's volume, 0 while muted (a muted voice keeps playing silently). `pitch` is the
// playback rate (1 = normal). Calls come from the main thread, between frames' work.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts `clip` on a new voice, `startTime` seconds into it.
  virtual void Play(VoiceId voice, const AudioClipPtr& clip, float volume, float pitch, bool loop, float startTime) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
};

}  // namespace engine
