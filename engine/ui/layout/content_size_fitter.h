#pragma once
#include "engine/core/object/behaviour.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine {

// Sizes its own rectangle to what the layout elements on its object ask for (a layout group's
// content, a label's text), axis by axis.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 private:
  void Fit(int axis);
};

}  // namespace engine
