/*
 * Points the HUD arrow at the indicator's first target and labels the distance. Each LateUpdate
 * measures the screen, picks the target and hands an angle to TurnArrowTowards and a distance to
 * SetDistanceText.
 */
#include "game/levels/screens/hud/indicator_custom.h"

#include <cmath>
#include <limits>

namespace game {

namespace {
// Stands for the empty label; a real distance is 0 or more, so it can't be mistaken for one.
constexpr long long kNoDistance = std::numeric_limits<long long>::min();
}  // namespace

void IndicatorCustom::Awake() { mainCamera = Camera::main(); }

void IndicatorCustom::SetImageColor(Color color) {
  if (indicatorImage) indicatorImage->SetColor(color);
  if (distanceText) distanceText->SetColor(color);
}

void IndicatorCustom::SetDistanceText(float value) {
  // 12.9 becomes 12 and reads "12 m"; a negative value or NaN fails the test and empties the
  // label.
  const long long metres = value >= 0 ? static_cast<long long>(std::floor(value)) : kNoDistance;
  if (distanceWritten_ && metres == shownMetres_) return;
  shownMetres_ = metres;
  distanceWritten_ = true;
  if (distanceText) distanceText->SetText(metres == kNoDistance ? std::string() : std::to_string(metres) + " m");
}

void IndicatorCustom::TurnArrowTowards(float degrees) {
  if (!indicatorImage) return;
  Transform* arrow = indicatorImage->transform();
  // At 60 frames a second this is 15 / 60 = 0.25, a quarter of the turn left; frames of 1/15 s or
  // longer clamp to 1 and finish it at once.
  const float t = Mathf::Clamp01(Time::deltaTime() * kTurnRate);
  arrow->SetLocalRotation(Quaternion::Lerp(arrow->localRotation(), Quaternion::Euler(0, 0, degrees), t));
}

void IndicatorCustom::DrawIndicator() {
  screenCentre = {static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f, 0};
  screenBounds = screenCentre * kBoundsOfCentre;
  if (!mainCamera) mainCamera = Camera::main();

  IndicatorTarget* first = offScreenIndicator ? offScreenIndicator->FirstTarget() : nullptr;
  target = first;
  float distance = 0;
  if (!first) {
    TurnArrowTowards(kNoTargetAngle);
  } else {
    const Vector3 at = first->transform()->position();
    const Vector3 screenPoint = OffScreenIndicator::ScreenPosition(mainCamera.get(), at);
    const float angle = OffScreenIndicator::ArrowAngle(screenPoint, screenCentre, screenBounds);
    TurnArrowTowards(angle * Mathf::Rad2Deg);
    SetImageColor(first->color());
    const Vector3 eye = mainCamera ? mainCamera->transform()->position() : Vector3::zero();
    // -1 empties the label, while the 0 kept when there is no target reads "0 m".
    distance = first->needDistanceText() ? first->DistanceFrom(eye) : -1.0f;
  }
  SetDistanceText(distance);
}

}  // namespace game
