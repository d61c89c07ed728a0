#include "game/frontend/views/view.h"

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/rect/rect_transform.h"

namespace game {

namespace {
constexpr float kSlideTime = 0.5f;
constexpr float kScaleTime = 0.75f;
constexpr float kDropTime = 0.5f;
}  // namespace

void View::Bind(const Ref<Button>& button, std::function<void()> action) const {
  if (button) button->onClick.Add(std::move(action), this);
}

void View::Hide() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  if (CompareTag("Left") || CompareTag("Right")) {
    const float x = CompareTag("Left") ? -kSlideDistance : kSlideDistance;
    UITween::AnchoredMoveX(rect, x, kSlideTime).SetEase(Ease::InOutBack);
    return;
  }
  Tween::Scale(rect, Vector3::zero(), kScaleTime);
  UITween::AnchoredMove(rect, Vector2(0, -kDropDistance), kDropTime);
}

void View::Show() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  if (CompareTag("Left") || CompareTag("Right")) {
    UITween::AnchoredMoveX(rect, 0, kSlideTime).SetEase(Ease::InOutBack);
    return;
  }
  Tween::Scale(rect, Vector3::one(), kScaleTime);
  UITween::AnchoredMove(rect, Vector2(0, 0), kDropTime);
}

}  // namespace game
