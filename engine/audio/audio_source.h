#pragma once
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object/behaviour.h"

namespace engine {

// Plays clips on its object through the World's AudioEngine (see there for how time is kept).
// Its own clip plays on one voice (Play, Pause, UnPause, Stop); PlayOneShot adds voices that
// play over it and end by themselves. Stop and Pause act on all of them; volume and mute
// apply to all of them while they play (a muted source keeps playing silently).
//
// With playOnAwake it plays its clip each time it becomes enabled and active. Disabling it, or
// deactivating its object, stops everything it plays. Play and PlayOneShot do nothing without
// a clip; on a source that is not active and enabled they log a warning and do nothing.
class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  explicit AudioSource(AudioClipPtr clip) : clip_(std::move(clip)) {}
  // Settings only; the copy plays nothing.
  AudioSource(const AudioSource& other);

  const AudioClipPtr& clip() const { return clip_; }
  // Stops the source's own clip if it was playing or paused.
  void SetClip(AudioClipPtr clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1; NaN reads as 0
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  // Kept for content; sound is not positioned.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend) { spatialBlend_ = blend; }
  bool ignoreListenerPause() const { return ignoreListenerPause_; }
  void SetIgnoreListenerPause(bool ignore) { ignoreListenerPause_ = ignore; }

  // Seconds into the source's own clip (0 when stopped). Setting it while stopped makes the
  // next Play start there.
  float time() const;
  void SetTime(float seconds);

  // The own clip or a one-shot is playing (waiting out PlayDelayed counts; paused does not).
  bool isPlaying() const;

  // The own clip from its start (or from SetTime), restarting it if it plays.
  void Play();
  void PlayDelayed(float seconds);
  void Pause();
  // Resumes what Pause paused; nothing otherwise.
  void UnPause();
  void Stop();
  // `clip` once at volume x volumeScale (kept within 0..1), over whatever plays; a null clip
  // does nothing.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    VoiceId voice;
    float scale;
  };
  bool CanPlay(const char* op) const;
  float Gain(float scale) const;
  void ApplyVolume();
  void StartOwn(float delay);
  void Prune() const;

  AudioClipPtr clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool ignoreListenerPause_ = false;
  float spatialBlend_ = 0;
  float startTime_ = 0;
  bool paused_ = false;
  VoiceId voice_ = 0;
  mutable std::vector<OneShot> oneShots_;
};

}  // namespace engine
