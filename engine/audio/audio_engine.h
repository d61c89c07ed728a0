#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/object/ref.h"
#include "engine/core/world/world_system.h"

namespace engine {

class NullAudioBackend;
class Object;
class World;

// The World's voices and the backend they sound on (a NullAudioBackend unless one is set).
//
// The engine keeps each voice's time on unscaled frame time, so sound plays on while the time
// scale is 0 (a paused game): once a frame, before Update (EarlyUpdate), every voice that is
// neither paused nor held by the listener's pause advances by the frame's unscaled delta times
// its pitch; one that does not loop ends in the first frame at which its time reaches its
// clip's length. So a source plays for its clip's length of frame time, and a zero-length clip
// ends as it starts. Voices of a destroyed owner end at the next frame.
class AudioEngine : public WorldSystem {
 public:
  explicit AudioEngine(World& world);
  ~AudioEngine() override;

  // The engine of the current World.
  static AudioEngine& Current();

  // Replaces the backend; voices playing carry on in the new one from where they are.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // The backend as the null one, or none when another is set.
  NullAudioBackend* nullBackend();

  // The listener's volume (0..1) scales every voice; its pause holds every voice that does
  // not ignore it.
  float listenerVolume() const { return listenerVolume_; }
  void SetListenerVolume(float volume);
  bool listenerPaused() const { return listenerPaused_; }
  void SetListenerPaused(bool paused);

  // --- Voices, for AudioSource ---
  // A new voice of `clip` for `owner` (its death ends the voice), starting after `delay`
  // seconds at `startTime`. `volume` is before the listener's volume.
  VoiceId Start(Object* owner, AudioClipPtr clip, float volume, float pitch, bool loop, float delay = 0,
                float startTime = 0, bool ignoresListenerPause = false);
  void Stop(VoiceId voice);
  void Pause(VoiceId voice);
  void Resume(VoiceId voice);
  void SetVolume(VoiceId voice, float volume);
  void SetPitch(VoiceId voice, float pitch);
  void SetLoop(VoiceId voice, bool loop);
  // Not ended (paused or waiting out its delay counts).
  bool Exists(VoiceId voice) const;
  // Exists and is not paused (by itself or the listener).
  bool IsPlaying(VoiceId voice) const;
  // Seconds into its clip.
  float TimeOf(VoiceId voice) const;
  int voiceCount() const { return static_cast<int>(voices_.size()); }

 private:
  struct Voice {
    VoiceId id = 0;
    Ref<Object> owner;
    bool hasOwner = false;
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    bool ignoresListenerPause = false;
    bool sounding = false;  // the backend was told to play it
    float delay = 0;
    float time = 0;
  };
  void Update();
  Voice* Find(VoiceId voice);
  const Voice* Find(VoiceId voice) const;
  bool Held(const Voice& v) const { return v.paused || (listenerPaused_ && !v.ignoresListenerPause); }
  float Gain(const Voice& v) const { return v.volume * listenerVolume_; }
  // Tells the backend; false when the voice ended at once (a zero-length clip).
  bool Sound(Voice& v);

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  std::vector<VoiceId> ended_;  // Update's scratch, kept so that a voice's end allocates nothing
  VoiceId nextId_ = 1;
  float listenerVolume_ = 1;
  bool listenerPaused_ = false;
};

}  // namespace engine
