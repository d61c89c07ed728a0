#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"

namespace engine {

// Pixel data that sprites and materials refer to. Content may leave the pixels empty (the
// headless backend never draws); the windowed backend uploads them when present.
struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, or empty
};
using TexturePtr = std::shared_ptr<const Texture>;

// A picture for UI images and sprite renderers: a region of a texture. Sprites are content,
// shared and immutable once made.
struct Sprite {
  std::string name;
  Rect rect;                       // region of the texture, in pixels
  Vector2 pivot{0.5f, 0.5f};       // normalized, within rect
  float pixelsPerUnit = 100.0f;
  TexturePtr texture;

  Vector2 size() const { return {rect.width, rect.height}; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
