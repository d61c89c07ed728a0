#pragma once
#include "engine/core/assets/sprite.h"
#include "engine/core/math/vector2.h"

namespace engine {

// The texture coordinate (as OpenGL reads it, see TextureCache) of a point of a sprite given as
// 0..1 across its rectangle from the bottom-left. Sprite rectangles count texture pixels from
// the bottom-left of the image.
inline Vector2 SpriteTexCoord(const Sprite* sprite, Vector2 uv) {
  if (!sprite || !sprite->texture || sprite->texture->width <= 0 || sprite->texture->height <= 0) return {uv.x, 1 - uv.y};
  const float w = static_cast<float>(sprite->texture->width);
  const float h = static_cast<float>(sprite->texture->height);
  return {(sprite->rect.x + uv.x * sprite->rect.width) / w, 1.0f - (sprite->rect.y + uv.y * sprite->rect.height) / h};
}

}  // namespace engine
