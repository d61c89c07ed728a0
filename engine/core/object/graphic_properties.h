#pragma once
#include "engine/core/assets/sprite.h"
#include "engine/core/math/color.h"

namespace engine {

// Properties that several layers animate without knowing the component that holds them: UI
// images and labels, sprite renderers and materials implement these, and the animator and the
// tweens find them with dynamic_cast.
class ColorProperty {
 public:
  virtual ~ColorProperty() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

class SpriteProperty {
 public:
  virtual ~SpriteProperty() = default;
  virtual SpritePtr GetSprite() const = 0;
  virtual void SetSprite(SpritePtr sprite) = 0;
};

}  // namespace engine
