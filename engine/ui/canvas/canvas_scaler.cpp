/*
 * Turns the screen size and the scaler's settings into one positive, finite scale factor, and
 * reuses the last result while the inputs are equal.
 */
#include "engine/ui/canvas/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screenSize) const {
  const Inputs now{uiScaleMode, scaleFactor, referenceResolution, screenMatchMode, matchWidthOrHeight, screenSize};
  // Compute never returns 0 or less, so a kept factor of 0 can only mean that nothing is kept.
  if (keptFactor_ > 0 && now == kept_) return keptFactor_;
  kept_ = now;
  keptFactor_ = Compute(screenSize);
  return keptFactor_;
}

float CanvasScaler::Compute(Vector2 screenSize) const {
  float factor = scaleFactor;
  if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
    float rx = screenSize.x / referenceResolution.x;
    float ry = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
      case ScreenMatchMode::MatchWidthOrHeight: {
        float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // Blending logarithms makes doubling and halving cancel: ratios 2 and 0.5 at match 0.5
        // give 1, where a plain average gives 1.25.
        factor = std::exp2(std::log2(rx) + (std::log2(ry) - std::log2(rx)) * match);
        break;
      }
      case ScreenMatchMode::Expand: factor = std::min(rx, ry); break;
      case ScreenMatchMode::Shrink: factor = std::max(rx, ry); break;
    }
  }
  return factor > 0 && std::isfinite(factor) ? factor : 1.0f;
}

}  // namespace engine
