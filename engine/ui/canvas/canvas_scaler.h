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

  // Kept for the inputs it was last worked out from: the canvases ask twice a frame.
  float ScaleFactorFor(Vector2 screenSize) const;

 private:
  struct Inputs {
    ScaleMode uiScaleMode;
    float scaleFactor;
    Vector2 referenceResolution;
    ScreenMatchMode screenMatchMode;
    float matchWidthOrHeight;
    Vector2 screenSize;
    // Exact: a kept factor is reused only for the very same inputs.
    bool operator==(const Inputs& o) const {
      return uiScaleMode == o.uiScaleMode && scaleFactor == o.scaleFactor &&
             referenceResolution.x == o.referenceResolution.x && referenceResolution.y == o.referenceResolution.y &&
             screenMatchMode == o.screenMatchMode && matchWidthOrHeight == o.matchWidthOrHeight &&
             screenSize.x == o.screenSize.x && screenSize.y == o.screenSize.y;
    }
  };
  float Compute(Vector2 screenSize) const;
  mutable Inputs kept_{};
  mutable float keptFactor_ = 0;  // 0: nothing kept yet
};

}  // namespace engine
