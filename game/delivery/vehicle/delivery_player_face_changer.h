#pragma once
#include "engine/render/material/material.h"
#include "engine/render/renderer/skinned_mesh_renderer.h"
#include "game/base/game_namespace.h"

namespace game {

// Shows the driver's happy, sad or normal face texture on the face material.
class DeliveryPlayerFaceChanger : public Behaviour {
 public:
  enum class Player_EmotionFace { happy = 0, sad = 1, normal = 2 };

  static constexpr std::string_view kFaceTexture = "_AlbedoMap";

  Ref<SkinnedMeshRenderer> skinedMeshRenderer;  // not used
  MaterialPtr faceMat;
  TexturePtr happyTexture;
  TexturePtr sadTexture;
  TexturePtr normalTexture;
  Player_EmotionFace motion = Player_EmotionFace::happy;        // the face shown
  Player_EmotionFace curentMotion = Player_EmotionFace::happy;  // the face wanted (editor or animation)

  // Takes the wanted face and applies it.
  void _ChangeFace();
  // Puts the texture of `motion` on the face material; any other value changes nothing.
  void _SetFace();

 protected:
  // The normal face whenever it becomes active; the wanted one from the next frame.
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
