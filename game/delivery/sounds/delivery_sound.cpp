#include "game/delivery/sounds/delivery_sound.h"

#include "game/foundation/audio_system.h"
#include "game/foundation/helpers.h"

namespace game {

namespace {
void PlayEffect(const AudioClipPtr& clip, float volume) {
  AudioSystem* audio = AudioSystem::Instance();
  if (audio && audio->_soundsSource) audio->_soundsSource->PlayOneShot(clip, volume);
}
}  // namespace

// One routine for the component's life rather than one per copy, which allocated every two
// seconds of driving. Deactivating the object stops it; enabling starts it again.
void DeliverySound::OnEnable() { StartCoroutine(EndDrivingCopies()); }

void DeliverySound::Start() {
  m_Move.Add(this, &DeliverySound::EngineOn);
  m_Start.Add(this, &DeliverySound::PlayDriving);
  m_Stop.Add(this, &DeliverySound::EngineOff);
  m_Crash.Add(this, &DeliverySound::Crash);
  if (TiengDongCoSource) {
    TiengDongCoSource->SetClip(TiengDongCoLoop);
    TiengDongCoSource->SetVolume(kEngineVolume);
  }
}

void DeliverySound::PlayDriving() {
  if (!LoopTiengPo) PlayEffect(TiengPoLoop, kDrivingVolume);
  LoopTiengPo = true;
}

Coroutine DeliverySound::EndDrivingCopies() {
  for (;;) {
    co_await WaitUntil{[this] { return LoopTiengPo; }};
    co_await Helpers::NewWaitForSeconds(TiengPoLoop ? TiengPoLoop->length : 0.0f);
    LoopTiengPo = false;
  }
}

void DeliverySound::EngineOn() {
  if (LoopTiengDongCo) return;
  if (TiengDongCoSource) TiengDongCoSource->Play();
  LoopTiengDongCo = true;
}

void DeliverySound::EngineOff() {
  if (TiengDongCoSource) TiengDongCoSource->Stop();
  LoopTiengDongCo = false;
}

void DeliverySound::Crash() {
  PlayEffect(TiengDamXe, 1);
  AudioSystem::HapticTap(HapticType::Rigid);
}

}  // namespace game
