/*
 * Draws small square pictures by asking a shader function for the colour at points of a unit
 * square. Draw takes 16 samples a pixel and averages them into a texture wrapped in a sprite; the
 * shapes differ only in the shader they pass. WhiteSprite skips this and has no texture. Nothing
 * is cached here, so each call builds new sprites, and callers should keep and share the result.
 */
#include "content/ui/screen_sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/math/mathf.h"
#include "engine/core/math/vector2.h"

namespace content::ui {

using engine::Sprite;
using engine::SpritePtr;
using engine::Texture;
using engine::Vector2;

namespace {

// Bytes with straight alpha: colour is not multiplied by a.
struct Rgba {
  uint8_t r, g, b, a;
};

// What a shape paints at a point of the unit square (0..1, y up); alpha 0 outside.
using Shader = std::function<Rgba(Vector2)>;

// A square picture sampled 4 x 4 times a pixel, so that edges are smooth.
SpritePtr Draw(const std::string& name, int size, const Shader& shade) {
  auto texture = std::make_shared<Texture>();
  texture->name = name;
  texture->width = texture->height = size;
  texture->rgba.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
  constexpr int kSamples = 4;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at the centres of a 4 x 4 grid within the pixel: at size 64 the first x is
          // 0.125 / 64. Rows run downwards while p.y runs upwards, hence the 1 minus.
          const Vector2 p{(static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) / kSamples) / static_cast<float>(size),
                          1 - (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / kSamples) / static_cast<float>(size)};
          const Rgba c = shade(p);
          // Weighting colour by alpha keeps the black of clear samples out of the edges. If 8 of
          // 16 samples are opaque white, r sums to 2040 and a to 8, so the pixel stays 255 white
          // with alpha 128.
          const float w = static_cast<float>(c.a) / 255.0f;
          r += static_cast<float>(c.r) * w;
          g += static_cast<float>(c.g) * w;
          b += static_cast<float>(c.b) * w;
          a += w;
        }
      }
      uint8_t* px = &texture->rgba[(static_cast<size_t>(row) * static_cast<size_t>(size) + static_cast<size_t>(column)) * 4];
      const float n = kSamples * kSamples;
      // A pixel that no sample covered has a of 0, so it takes white instead of dividing by zero.
      px[0] = static_cast<uint8_t>(a > 0 ? r / a : 255);
      px[1] = static_cast<uint8_t>(a > 0 ? g / a : 255);
      px[2] = static_cast<uint8_t>(a > 0 ? b / a : 255);
      px[3] = static_cast<uint8_t>(std::lround(a / n * 255));
    }
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->rect = {0, 0, static_cast<float>(size), static_cast<float>(size)};
  sprite->texture = std::move(texture);
  return sprite;
}

float DistanceFromCentre(Vector2 p) { return Vector2::Distance(p, {0.5f, 0.5f}); }

// A five-pointed star, point up, around the square's centre: inside at `scale` of full size.
bool InStar(Vector2 p, float scale) {
  constexpr int kPoints = 5;
  std::array<Vector2, 2 * kPoints> corners;
  for (int i = 0; i < 2 * kPoints; ++i) {
    const float radius = (i % 2 == 0 ? 0.48f : 0.22f) * scale;
    const float angle = engine::Mathf::PI / 2 + static_cast<float>(i) * engine::Mathf::PI / kPoints;
    // A star reaches further up from its centre than down, 0.48 against about 0.39. Placing the
    // centre at 0.47 puts the top at 0.95 and the feet near 0.08, leaving similar margins.
    corners[static_cast<size_t>(i)] = {0.5f + radius * std::cos(angle), 0.47f + radius * std::sin(angle)};
  }
  bool inside = false;
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Vector2 a = corners[i], b = corners[j];
    // Even-odd test with a ray to the right: an odd number of crossed edges means p is inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// The smaller star is tested first because it lies within the full one; the other way round, the
// rim colour would cover the fill.
Shader Star(Rgba fill, Rgba rim) {
  return [=](Vector2 p) -> Rgba {
    if (InStar(p, 0.78f)) return fill;
    if (InStar(p, 1)) return rim;
    return {0, 0, 0, 0};
  };
}

}  // namespace

// Only a name and a 1 x 1 rectangle are set; the texture stays unset.
SpritePtr WhiteSprite() {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "White";
  sprite->rect = {0, 0, 1, 1};
  return sprite;
}

SpritePtr CoinSprite() {
  return Draw("Coin", 64, [](Vector2 p) -> Rgba {
    const float d = DistanceFromCentre(p);
    // The tests run from the outside in, so each one can assume the point passed those before it.
    // On 64 pixels the rim, from 0.38 to 0.48, is about 6 pixels wide.
    if (d > 0.48f) return {0, 0, 0, 0};
    if (d > 0.38f) return {222, 140, 20, 255};
    if (Vector2::Distance(p, {0.4f, 0.62f}) < 0.1f) return {255, 244, 190, 255};  // the shine
    return {255, 204, 52, 255};
  });
}

// The disc and arrow are pure white so that tinting gives exactly the image's colour; the stars
// and coin carry their own colours.
ScreenSprites MakeScreenSprites() {
  ScreenSprites s;
  s.white = WhiteSprite();
  s.circle = Draw("Circle", 64, [](Vector2 p) -> Rgba {
    return DistanceFromCentre(p) <= 0.48f ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 0};
  });
  s.starLit = Draw("StarLit", 96, Star({255, 208, 48, 255}, {214, 122, 18, 255}));
  s.starUnlit = Draw("StarUnlit", 96, Star({92, 98, 112, 255}, {58, 62, 74, 255}));
  s.coin = CoinSprite();
  s.arrow = Draw("Arrow", 64, [](Vector2 p) -> Rgba {
    const Rgba white{255, 255, 255, 255};
    const float y = std::fabs(p.y - 0.5f);
    // The head narrows from a half height of about 0.4 at x 0.5 to a point at x 0.94.
    if (p.x >= 0.5f && p.x <= 0.94f && y <= (0.94f - p.x) * 0.9f) return white;  // the head
    // The shaft runs on to 0.52, slightly under the head, so no gap can open where they meet.
    if (p.x >= 0.1f && p.x < 0.52f && y <= 0.11f) return white;                   // the shaft
    return {0, 0, 0, 0};
  });
  return s;
}

}  // namespace content::ui
