/*
 * Works out the world box of a sprite from its pixel rectangle, pivot and flips.
 */
#include "engine/render/renderer/sprite_renderer.h"

#include "engine/core/object/transform.h"

namespace engine {

Bounds SpriteRenderer::localBounds() const {
  if (!sprite_ || sprite_->pixelsPerUnit <= 0) return Bounds();
  // A 100 by 50 pixel sprite at 100 pixels per unit with pivot (0, 0) is 1 by 0.5, centred at
  // (0.5, 0.25); flipX moves the centre to (-0.5, 0.25).
  const Vector2 size{sprite_->rect.width / sprite_->pixelsPerUnit, sprite_->rect.height / sprite_->pixelsPerUnit};
  // Centre relative to the pivot, mirrored by the flips.
  Vector2 centre{(0.5f - sprite_->pivot.x) * size.x, (0.5f - sprite_->pivot.y) * size.y};
  if (flipX_) centre.x = -centre.x;
  if (flipY_) centre.y = -centre.y;
  return Bounds(Vector3(centre.x, centre.y, 0), Vector3(size.x, size.y, 0));
}

Bounds SpriteRenderer::bounds() const { return TransformBounds(localBounds(), transform()->localToWorldMatrix()); }

}  // namespace engine
