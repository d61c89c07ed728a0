#pragma once
#include "engine/core/object/graphic_properties.h"
#include "engine/render/renderer/renderer.h"

namespace engine {

// Draws a sprite in the object's x-y plane, tinted by its colour. The sprite's size in world
// units is its pixel size over its pixels per unit, placed by its pivot; flipping mirrors it
// about the pivot.
class SpriteRenderer : public Renderer, public ColorProperty, public SpriteProperty {
 public:
  SpritePtr sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) override { sprite_ = std::move(sprite); }
  SpritePtr GetSprite() const override { return sprite_; }

  Color color() const { return color_; }
  void SetColor(Color color) override { color_ = color; }
  Color GetColor() const override { return color_; }

  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  // The sprite's rectangle in the object's local space (empty at the origin without a sprite).
  Bounds localBounds() const;
  Bounds bounds() const override;

 private:
  SpritePtr sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
