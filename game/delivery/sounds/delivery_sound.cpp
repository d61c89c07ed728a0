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
  if (!LoopTiengPo) {
    PlayEffect(TiengPoLoop, kDrivingVolume);
    StartCoroutine(EndDrivingCopy(TiengPoLoop ? TiengPoLoop->length : 0.0f));
  }
  LoopTiengPo = true;
}

Coroutine DeliverySound::EndDrivingCopy(float length) {
  co_await Helpers::NewWaitForSeconds(length);
  LoopTiengPo = false;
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
