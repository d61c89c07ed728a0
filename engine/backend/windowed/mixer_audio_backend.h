#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

// The AudioEngine's voices through SDL2_mixer, one mixer channel each. Clips are converted once
// to the device's format (PCM samples resampled, files loaded with SDL2_mixer); a voice that
// starts part-way or at another pitch plays its own resampled copy from that point. Changing the
// pitch or the looping of a sounding voice restarts it from where it has got to.
class MixerAudioBackend : public AudioBackend {
 public:
  // None, with the reason in `error`, where there is no sound device.
  static std::unique_ptr<MixerAudioBackend> Open(std::string* error = nullptr);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  void Play(VoiceId voice, const AudioClipPtr& clip, float volume, float pitch, bool loop, float startTime) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetLoop(VoiceId voice, bool loop) override;

  // Whether the mixer is playing the voice (paused counts), and whether it is paused.
  bool IsSounding(VoiceId voice) const;
  bool IsPaused(VoiceId voice) const;
  int deviceFrequency() const { return frequency_; }
  int deviceChannels() const { return channels_; }

 private:
  struct Pcm {
    std::weak_ptr<const AudioClip> clip;
    std::vector<int16_t> samples;  // device format, interleaved
  };
  struct Voice {
    AudioClipPtr clip;
    int channel = -1;
    Mix_Chunk* chunk = nullptr;
    std::vector<int16_t> own;  // samples of a part-way or re-pitched start
    float volume = 1, pitch = 1;
    bool loop = false;
    bool paused = false;
    double position = 0;  // seconds into the clip when `since` was taken
    double since = 0;     // device clock, seconds
  };
  MixerAudioBackend() = default;
  const Pcm* PcmOf(const AudioClipPtr& clip);
  bool Start(VoiceId id, Voice& voice);
  void Release(Voice& voice);
  double Now() const;
  double PositionOf(const Voice& voice) const;
  void Restart(VoiceId id);
  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;

  int frequency_ = 0;
  int channels_ = 0;
  std::unordered_map<const AudioClip*, Pcm> pcm_;
  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelOwner_;
};

}  // namespace engine
