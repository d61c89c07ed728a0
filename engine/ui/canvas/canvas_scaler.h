#pragma once
#include "engine/core/math/vector2.h"
#include "engine/core/object/behaviour.h"

namespace engine {

// Sets the scale factor of the root canvas on its object from the screen size.
//
// ScaleWithScreenSize with MatchWidthOrHeight blends the width and height ratios to the reference
// resolution logarithmically (0 follows the width, 1 the height); Expand takes the smaller ratio,
// Shrink the larger. A non-positive reference or factor reads as 1.
class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;  // ConstantPixelSize
  Vector2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;

  float ScaleFactorFor(Vector2 screenSize) const;
};

}  // namespace engine
