/*
 * Draws a white disc on a 128 x 128 texture the first time it is asked for, then hands out that
 * same sprite.
 */
#include "content/ui/sprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace content::ui {

using namespace engine;

namespace {

SpritePtr WholeTexture(std::shared_ptr<Texture> texture) {
  auto sprite = std::make_shared<Sprite>();
  // Name and size are read before the texture is moved into the sprite, which leaves the local
  // pointer empty.
  sprite->name = texture->name;
  sprite->rect = Rect(0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height));
  sprite->texture = std::move(texture);
  return sprite;
}

}  // namespace

SpritePtr DiscSprite() {
  // Callers share one sprite for the life of the program, so changing it through one pointer
  // changes it for the others.
  static const SpritePtr sprite = [] {
    constexpr int kSize = 128;
    auto texture = std::make_shared<Texture>();
    texture->name = "Disc";
    texture->width = texture->height = kSize;
    texture->rgba.resize(static_cast<size_t>(kSize) * kSize * 4);
    const float r = kSize / 2.0f;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
        // With r 64, alpha falls from 1 at distance 62 to 0 at 63, so the soft edge ends inside
        // the texture and is not cut off at the border.
        const float alpha = std::clamp(r - 1 - d, 0.0f, 1.0f);  // a one-pixel soft edge
        uint8_t* px = &texture->rgba[(static_cast<size_t>(y) * kSize + x) * 4];
        px[0] = px[1] = px[2] = 255;
        px[3] = static_cast<uint8_t>(alpha * 255 + 0.5f);
      }
    }
    return WholeTexture(std::move(texture));
  }();
  return sprite;
}

}  // namespace content::ui
