#pragma once
#include "engine/audio/audio_source.h"
#include "game/base/static_instance.h"

namespace game {

// The delivery run's vehicle sounds. Other components only raise its four events; it plays what
// belongs to each: m_Start (every physics step the vehicle drives) the driving sound, one copy
// at a time; m_Move (a resting finger) the engine on its own source; m_Stop the engine off;
// m_Crash the crash sound and a rigid haptic tap. The handlers are attached when it starts.
// One routine, started whenever it is enabled, ends each driving copy after the clip's length.
class DeliverySound : public StaticInstance<DeliverySound> {
 public:
  Event<> m_Start;
  Event<> m_Move;
  Event<> m_Stop;
  Event<> m_Crash;
  AudioClipPtr TiengPoLoop;      // driving sound
  AudioClipPtr TiengDongCoLoop;  // engine sound
  AudioClipPtr TiengDriff;       // held, never played
  Ref<AudioSource> TiengDongCoSource;
  AudioClipPtr TiengDamXe;  // crash sound
  bool LoopTiengPo = false;      // a copy of the driving sound is playing
  bool LoopTiengDongCo = false;  // the engine source is playing

  static constexpr float kDrivingVolume = 0.7f;
  static constexpr float kEngineVolume = 0.5f;

  void PlayTiengDriff() { Debug::Log("driff"); }

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  void PlayDriving();
  void EngineOn();
  void EngineOff();
  void Crash();
  Coroutine EndDrivingCopies();
};

}  // namespace game
