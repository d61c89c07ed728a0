/*
 * Keeps the driver's face in step with the wanted emotion: each frame the wanted value is compared
 * with the shown one, and the material is touched on a difference.
 */
#include "game/delivery/vehicle/delivery_player_face_changer.h"

namespace game {

void DeliveryPlayerFaceChanger::OnEnable() {
  motion = Player_EmotionFace::normal;
  _SetFace();
}

void DeliveryPlayerFaceChanger::Update() {
  if (curentMotion != motion) _ChangeFace();
}

void DeliveryPlayerFaceChanger::_ChangeFace() {
  // Stored even without a face material, so the same choice isn't retried every frame.
  motion = curentMotion;
  _SetFace();
}

void DeliveryPlayerFaceChanger::_SetFace() {
  if (!faceMat) return;
  switch (motion) {
    case Player_EmotionFace::happy: faceMat->SetTexture(kFaceTexture, happyTexture); break;
    case Player_EmotionFace::sad: faceMat->SetTexture(kFaceTexture, sadTexture); break;
    case Player_EmotionFace::normal: faceMat->SetTexture(kFaceTexture, normalTexture); break;
  }
}

}  // namespace game
