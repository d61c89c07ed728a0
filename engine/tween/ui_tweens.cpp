/*
 * Starts tweens of rectangle layout and group opacity by giving Tween::To a getter and setter on
 * the component, which is also the target that bounds the tween's life.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/core/log/debug.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {
namespace {

TweenHandle Inert(const char* what) {
  Debug::LogError(std::string("UITween::") + what + ": no target");
  return TweenHandle{};
}

}  // namespace

TweenHandle UITween::AnchoredMove(RectTransform* r, Vector2 to, float duration) {
  if (!r) return Inert("AnchoredMove");
  return Tween::To<Vector2>(
      r, [r] { return r->anchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); }, to, duration);
}

// Only x is interpolated, and y is read again at each write, so an X and a Y tween can run
// together on one rectangle. From (10, 40) to x = 50, halfway writes 30 beside the current y.
TweenHandle UITween::AnchoredMoveX(RectTransform* r, float x, float duration) {
  if (!r) return Inert("AnchoredMoveX");
  return Tween::To<float>(
      r, [r] { return r->anchoredPosition().x; },
      [r](float v) { r->SetAnchoredPosition({v, r->anchoredPosition().y}); }, x, duration);
}

TweenHandle UITween::AnchoredMoveY(RectTransform* r, float y, float duration) {
  if (!r) return Inert("AnchoredMoveY");
  return Tween::To<float>(
      r, [r] { return r->anchoredPosition().y; },
      [r](float v) { r->SetAnchoredPosition({r->anchoredPosition().x, v}); }, y, duration);
}

TweenHandle UITween::Size(RectTransform* r, Vector2 to, float duration) {
  if (!r) return Inert("Size");
  return Tween::To<Vector2>(
      r, [r] { return r->sizeDelta(); }, [r](Vector2 s) { r->SetSizeDelta(s); }, to, duration);
}

// SetAlpha clamps to 0..1, so an ease that overshoots to 1.2 shows as 1.
TweenHandle UITween::Fade(CanvasGroup* g, float alpha, float duration) {
  if (!g) return Inert("Fade");
  return Tween::To<float>(
      g, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

}  // namespace engine
