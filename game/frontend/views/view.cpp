#include "game/frontend/views/view.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/rect/rect_transform.h"

namespace game {

namespace {
constexpr float kSlideTime = 0.5f;
constexpr float kScaleTime = 0.75f;
constexpr float kDropTime = 0.5f;

// A landscape window makes the menu's canvas wider than the slide distance; a screen parked only
// that far would still cover the one in front.
float SlideDistance(const RectTransform* rect) {
  return std::max(View::kSlideDistance, rect->parentRect().width);
}
}  // namespace

void View::Bind(const Ref<Button>& button, std::function<void()> action) const {
  if (button) button->onClick.Add(std::move(action), this);
}

void View::Hide() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (!rect) return;
  if (CompareTag("Left") || CompareTag("Right")) {
    const float x = CompareTag("Left") ? -SlideDistance(rect) : SlideDistance(rect);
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
