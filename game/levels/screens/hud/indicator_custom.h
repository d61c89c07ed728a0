#pragma once
#include "engine/extras/indicator/off_screen_indicator.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/base/game_namespace.h"

namespace game {

// The HUD's arrow towards the current delivery target, with its distance. After every update it
// turns the arrow (a blend of rotations, frame time x 15 a frame) towards the angle that the
// off-screen indicator gives for its first target, from the centre of the screen as it is now,
// colours arrow and text with the target's colour and writes the distance ("12 m"; nothing
// for a target that wants no distance). With no target the arrow turns up and reads "0 m".
// The distance label is written only when its text changes.
class IndicatorCustom : public Behaviour {
 public:
  Ref<Image> indicatorImage;  // the arrow; at rotation 0 it points right
  Ref<Text> distanceText;
  Ref<OffScreenIndicator> offScreenIndicator;
  Ref<Camera> mainCamera;
  Vector3 screenCentre;  // the screen's centre, taken every frame (the window resizes)
  Vector3 screenBounds;  // screenCentre x kBoundsOfCentre
  Ref<IndicatorTarget> target;  // the current target

  static constexpr float kBoundsOfCentre = 0.9f;
  static constexpr float kTurnRate = 15;
  static constexpr float kNoTargetAngle = 90;  // degrees: up

  // Its object is active in the scene.
  bool Active() const { return gameObject()->activeInHierarchy(); }
  void Activate(bool value) { gameObject()->SetActive(value); }
  void SetImageColor(Color color);
  // "n m" for the value rounded down when it is 0 or more; "" otherwise.
  void SetDistanceText(float value);
  void DrawIndicator();

 protected:
  void Awake() override;
  void LateUpdate() override { DrawIndicator(); }

 private:
  void TurnArrowTowards(float degrees);

  long long shownMetres_ = 0;
  bool distanceWritten_ = false;
};

}  // namespace game
