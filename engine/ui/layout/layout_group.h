#pragma once
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/core/object/behaviour.h"
#include "engine/core/object/ref.h"
#include "engine/ui/graphics/text_anchor.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine {

class RectTransform;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

// Base of the groups that arrange their children's rectangles (anchoring each to the group's
// top-left corner) inside the padding, aligned by childAlignment when there is room to spare.
// Its children are the active child rectangles not asking to be ignored, in sibling order. It
// reports their combined sizes to whatever lays the group itself out.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  RectTransform* rectTransform() const;
  // The children of the latest layout pass, collected once by CalculateLayoutInputHorizontal
  // (steady layouts reuse the storage and allocate nothing). A child destroyed since reads as
  // none; rectChildCount() counts the live ones.
  const std::vector<Ref<RectTransform>>& rectChildren() const { return children_; }
  int rectChildCount() const;

  void CalculateLayoutInputHorizontal() override;  // collects the children
  float minWidth() const override { return totalMin_.x; }
  float preferredWidth() const override { return totalPreferred_.x; }
  float flexibleWidth() const override { return totalFlexible_.x; }
  float minHeight() const override { return totalMin_.y; }
  float preferredHeight() const override { return totalPreferred_.y; }
  float flexibleHeight() const override { return totalFlexible_.y; }
  int layoutPriority() const override { return 0; }

  void Awake() override;

 protected:
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float totalMinSize(int axis) const { return totalMin_[axis]; }
  float totalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float totalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  // Where content `requiredSpaceWithoutPadding` long starts along the axis, after the padding
  // and the alignment's share of the spare room (axis 1 is measured down from the top).
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Places a child `pos` from the group's left (axis 0) or top (axis 1) edge, resized or not.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);

 private:
  std::vector<Ref<RectTransform>> children_;
  Vector2 totalMin_, totalPreferred_, totalFlexible_;
};

}  // namespace engine
