/*
 * Resizes the object's own rectangle, one axis per call, to the minimum or preferred size that
 * LayoutUtility reports, leaving an Unconstrained axis as it is.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/ui/layout/layout_utility.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
  FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  auto* rt = AsRect(transform());
  if (mode == FitMode::Unconstrained || !rt) return;
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
