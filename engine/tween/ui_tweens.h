#pragma once
#include "engine/core/math/vector2.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class CanvasGroup;
class RectTransform;

// Tweens of UI layout and opacity, made like those of tweens.h (the rectangle or group is the
// target). Images and labels fade and tint through Tween::Fade and Tween::Color; a UI object
// scales and rotates through Tween::Scale and Tween::Rotate like any transform.
struct UITween {
  // The anchored position; the X and Y forms move one axis and leave the other as it is at each
  // update.
  static TweenHandle AnchoredMove(RectTransform* rect, Vector2 to, float duration);
  static TweenHandle AnchoredMoveX(RectTransform* rect, float x, float duration);
  static TweenHandle AnchoredMoveY(RectTransform* rect, float y, float duration);
  // The size delta.
  static TweenHandle Size(RectTransform* rect, Vector2 to, float duration);
  // The group's alpha.
  static TweenHandle Fade(CanvasGroup* group, float alpha, float duration);
};

}  // namespace engine
