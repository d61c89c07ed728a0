/*
 * Answers size questions about one rectangle by asking the active layout elements on its object.
 * The axis getters pick a width or height member function and hand it to GetLayoutProperty, which
 * combines the answers. Nothing is cached, so a call scans the components afresh.
 */
#include "engine/ui/layout/layout_utility.h"

#include <algorithm>

#include "engine/core/object/game_object.h"
#include "engine/ui/layout/layout_interfaces.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue) {
  if (!rect || !rect->gameObject()) return defaultValue;
  float result = defaultValue;
  int bestPriority = -2147483647;
  for (const auto& c : rect->gameObject()->components()) {
    const auto* element = dynamic_cast<const ILayoutElement*>(c.get());
    if (!element || c->isBeingDestroyed()) continue;
    if (const auto* b = dynamic_cast<const Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
    float value = (element->*property)();
    // Skipped before priorities are compared, so a high-priority element without an opinion does
    // not hide a lower one: priority 2 saying -1, priority 1 saying 50 and 80, and priority 0
    // saying 200 give 80.
    if (value < 0) continue;
    int priority = element->layoutPriority();
    if (priority > bestPriority) {
      result = value;
      bestPriority = priority;
    } else if (priority == bestPriority && value > result) {
      result = value;
    }
  }
  return result;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  float preferred =
      GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0);
  // A minimum of 120 with a preferred 80 gives 120.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0);
}

}  // namespace engine
