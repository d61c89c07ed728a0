#pragma once
#include "engine/core/assets/sprite.h"
#include "engine/core/math/rect.h"
#include "engine/core/object/graphic_properties.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/layout_interfaces.h"

namespace engine {

// A sprite drawn in the rectangle, tinted by the colour. Without a sprite nothing is drawn (the
// image still catches the pointer, as an invisible blocker).
class Image : public Graphic, public SpriteProperty, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  SpritePtr sprite() const { return sprite_; }
  SpritePtr GetSprite() const override { return sprite_; }
  // A different sprite is noted for the layout (its native size is the image's preferred size).
  void SetSprite(SpritePtr sprite) override;

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool fillClockwise = true;
  // How much of a Filled image shows, clamped to 0..1 (NaN reads as 0).
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // Draw the sprite at its own aspect ratio, fitted inside the rectangle around the pivot.
  bool preserveAspect = false;

  // The sprite's size in canvas units: its pixels times the canvas's reference pixels per unit
  // over the sprite's pixels per unit. Zero without a sprite.
  Vector2 nativeSize() const;
  // Gives the rectangle the native size (anchors collapsed onto anchorMin); nothing without a sprite.
  void SetNativeSize();
  // The part of the rectangle the sprite covers, in the rectangle's own space.
  Rect drawnRect() const;

  bool drawsSomething() const override { return sprite_ != nullptr; }

  // Layout: prefers its native size.
  float minWidth() const override { return 0; }
  float preferredWidth() const override { return nativeSize().x; }
  float minHeight() const override { return 0; }
  float preferredHeight() const override { return nativeSize().y; }
  int layoutPriority() const override { return 0; }

 private:
  SpritePtr sprite_;
  float fillAmount_ = 1.0f;
};

}  // namespace engine
