#pragma once
#include "engine/ui/layout/layout_group.h"

namespace engine {

// Children in one row or column, `spacing` apart. Along the row, each child gets its size
// (its own when the group does not control it, else what its layout elements ask: between
// minimum and preferred as room allows, plus a share of any room left by its flexible size);
// children that force-expand count as flexible 1 at least, so spare room spreads over them.
// Across the row a controlled child fills the inner height (within its min and preferred, or
// fully when flexible); an uncontrolled one keeps its size and is aligned.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
};

}  // namespace engine
