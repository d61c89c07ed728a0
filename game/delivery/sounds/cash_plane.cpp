/*
 * Plays the coin's short life as two tweens started together: an endless spin, and a rise whose
 * completion destroys the coin.
 */
#include "game/delivery/sounds/cash_plane.h"

#include "engine/tween/tweens.h"
#include "game/foundation/audio_system.h"

namespace game {

void CashPlane::Start() {
  Tween::RotateAround(transform(), Vector3::forward(), 360, rotateSpeed, Space::Self)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Restart);
  AudioSystem::HapticTap(HapticType::Light);
  AudioSystem* audio = AudioSystem::Instance();
  if (audio && audio->_soundsSource) audio->_soundsSource->PlayOneShot(tingSound, 1);
  // A coin without a parent is itself destroyed. The callback captures this object, not the
  // component, and checks it before use.
  Ref<GameObject> coin = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
  Tween::Move(transform(), transform()->position() + Vector3::up() * kRise, kRiseTime)
      .SetEase(Ease::Linear)
      .OnComplete([coin] {
        if (coin) Object::Destroy(coin.get());
      });
}

}  // namespace game
