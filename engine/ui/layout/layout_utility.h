#pragma once

namespace engine {

class ILayoutElement;
class RectTransform;

// What the enabled layout elements on a rectangle's object say about its size, axis 0 being
// the width and 1 the height (see ILayoutElement for how several elements combine). Missing
// values read as 0; the preferred size is never below the minimum.
struct LayoutUtility {
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);

  using Property = float (ILayoutElement::*)() const;
  static float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue);
};

}  // namespace engine
