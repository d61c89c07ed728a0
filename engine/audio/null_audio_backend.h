#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// The silent backend of headless runs and tests: it records every call, so a test can read
// which clips were played, at what volume, one-shots included. A long run keeps only the most
// recent calls (the oldest half goes once kCallLimit is passed). Room for the limit is taken at
// the first call and clip names are kept once each, so that recording allocates nothing after
// a clip's first play.
class NullAudioBackend : public AudioBackend {
 public:
  // Room for the voices a level plays at once, so that a first crash's sound grows no list.
  NullAudioBackend() { voices_.reserve(kReservedVoices); }
  static constexpr size_t kCallLimit = 100000;

  enum class CallKind { Play, Stop, Pause, Resume, SetVolume, SetPitch, SetLoop };
  struct Call {
    CallKind kind = CallKind::Play;
    VoiceId voice = 0;
    std::string_view clip;  // the voice's clip name, for every kind of call; valid while the backend lives
    float volume = 0;  // Play and SetVolume
    float pitch = 1;   // Play and SetPitch
    bool loop = false; // Play and SetLoop
    float startTime = 0;
  };

  void Play(VoiceId voice, const AudioClipPtr& clip, float volume, float pitch, bool loop, float startTime) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;

  const std::vector<Call>& calls() const { return calls_; }
  // The Play calls only, in order.
  std::vector<Call> plays() const;
  // How many times a clip of that name was started.
  int PlayCount(std::string_view clipName) const;
  void Clear() { calls_.clear(); }

 private:
  struct VoiceClip {
    VoiceId voice = 0;
    std::string_view clip;
  };
  void Record(Call call);
  // The kept copy of a clip name.
  std::string_view Intern(std::string_view name);
  std::vector<Call> calls_;
  std::deque<std::string> names_;  // every clip name seen; a deque keeps their places
  // The clips of the voices playing: the first liveVoices_ entries.
  std::vector<VoiceClip> voices_;
  size_t liveVoices_ = 0;
};

}  // namespace engine
