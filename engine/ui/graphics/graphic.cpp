/*
 * Works out how a graphic is drawn and whether the pointer hits it, from its own fields and from
 * the objects above it. The canvas lookup and Raycast climb the parents themselves, one for an
 * enabled canvas, the other for filters that may veto the hit.
 */
#include "engine/ui/graphics/graphic.h"

#include <algorithm>

#include "engine/core/object/game_object.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/rect/rect_transform.h"
#include "engine/ui/rect/rect_transform_utility.h"

namespace engine {

void Graphic::SetRendererAlpha(float alpha) { rendererAlpha_ = std::clamp(alpha, 0.0f, 1.0f); }

RectTransform* Graphic::rectTransform() const { return AsRect(transform()); }

Canvas* Graphic::canvas() const {
  for (const GameObject* go = gameObject(); go; go = go->parent()) {
    for (Canvas* c : go->GetComponents<Canvas>()) {
      if (c->isActiveAndEnabled()) return c;
    }
  }
  return nullptr;
}

Color Graphic::drawnColor() const {
  Color c = color_;
  // The factors multiply: a colour alpha of 0.8 with renderer alpha 0.5 and group alpha 0.5 draws
  // at 0.2.
  c.a *= rendererAlpha_ * CanvasGroup::EffectiveAlpha(gameObject());
  return c;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* camera) const {
  if (!isActiveAndEnabled() || !raycastTarget) return false;
  if (!RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, camera)) return false;
  bool groupsDone = false;
  for (const GameObject* go = gameObject(); go; go = go->parent()) {
    bool lastLevel = false;
    for (const auto& component : go->components()) {
      if (auto* c = dynamic_cast<const Canvas*>(component.get()); c && c->isActiveAndEnabled() && c->overrideSorting) {
        // Only noted here, so the object's remaining components are still asked before the climb
        // stops.
        lastLevel = true;
      }
      const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get());
      if (!filter || component->isBeingDestroyed()) continue;
      if (const auto* b = dynamic_cast<const Behaviour*>(component.get()); b && !b->enabled()) continue;
      if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
        if (groupsDone) continue;
        // This group is still asked below. Groups met after it are skipped, while other kinds of
        // filter keep their veto.
        if (group->ignoreParentGroups) groupsDone = true;
      }
      if (!filter->IsRaycastLocationValid(screenPoint, camera)) return false;
    }
    if (lastLevel) break;
  }
  return true;
}

void Graphic::Awake() { EnsureRectTransform(gameObject()); }

}  // namespace engine
