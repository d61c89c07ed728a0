/*
 * Paints smooth-edged shapes into a float RGBA buffer and turns it into a sprite. Each shape hands
 * Shade a bounding box and a signed distance, negative inside, and Shade blends the covered pixels
 * over what is there, so the order of calls decides what lies on top. PaintedSprite runs a
 * painting only when no sprite is stored under its name.
 */
#include "content/puzzles/shape_painter.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/assets/resources.h"

namespace content::puzzles {

using engine::Color;
using engine::Vector2;

namespace {

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Distance from p to the segment ab.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const float abx = b.x - a.x, aby = b.y - a.y;
  const float apx = p.x - a.x, apy = p.y - a.y;
  const float len2 = abx * abx + aby * aby;
  // A segment of no length gives t = 0, the distance to a point, instead of dividing by zero.
  const float t = len2 > 0 ? std::clamp((apx * abx + apy * aby) / len2, 0.0f, 1.0f) : 0.0f;
  return Length(apx - t * abx, apy - t * aby);
}

}  // namespace

ShapePainter::ShapePainter(std::string name, int width, int height)
    : name_(std::move(name)), width_(std::max(1, width)), height_(std::max(1, height)),
      rgba_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0.0f) {}

void ShapePainter::Shade(float x0, float y0, float x1, float y1, Color color,
                         const std::function<float(float, float)>& distance) {
  // One extra pixel on each side keeps the soft edge; clamping to the picture leaves an empty loop
  // for shapes wholly outside.
  const int px0 = std::max(0, static_cast<int>(std::floor(x0 - 1)));
  const int py0 = std::max(0, static_cast<int>(std::floor(y0 - 1)));
  const int px1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1 + 1)));
  const int py1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1 + 1)));
  for (int y = py0; y <= py1; ++y) {
    for (int x = px0; x <= px1; ++x) {
      // Measured at the pixel's centre: distance -0.5 or less covers it fully, 0 covers half, 0.2
      // gives 0.3, and 0.5 or more nothing.
      const float coverage = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
      if (coverage <= 0) continue;
      // Rows are flipped: y = 0 lands in the last stored row.
      float* px = &rgba_[(static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
      const float a = color.a * coverage;
      const float out = a + px[3] * (1 - a);
      if (out <= 0) continue;
      const float src[3] = {color.r, color.g, color.b};
      // Colours are stored unmultiplied by alpha, hence the division. Half-opaque paint on an
      // opaque pixel gives the plain average. The old alpha is still needed here, so it is
      // replaced only after the loop.
      for (int c = 0; c < 3; ++c) px[c] = (src[c] * a + px[c] * px[3] * (1 - a)) / out;
      px[3] = out;
    }
  }
}

// Blends like any other box, so a translucent colour tints the picture rather than replacing it.
ShapePainter& ShapePainter::Fill(Color color) {
  return Box(0, 0, static_cast<float>(width_), static_cast<float>(height_), color);
}

ShapePainter& ShapePainter::Box(float x0, float y0, float x1, float y1, Color color, float radius) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  const float hx = std::abs(x1 - x0) / 2, hy = std::abs(y1 - y0) / 2;
  // At most half the shorter side: a 40 by 20 box asked for radius 50 gets 10.
  const float r = std::clamp(radius, 0.0f, std::min(hx, hy));
  Shade(cx - hx, cy - hy, cx + hx, cy + hy, color, [=](float x, float y) {
    const float qx = std::abs(x - cx) - (hx - r), qy = std::abs(y - cy) - (hy - r);
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
  });
  return *this;
}

ShapePainter& ShapePainter::Ellipse(float cx, float cy, float rx, float ry, Color color) {
  rx = std::max(rx, 0.5f);
  ry = std::max(ry, 0.5f);
  // Exact for circles, approximate otherwise: with radii 20 and 10, a point 1 pixel beyond the
  // long end measures 0.5.
  const float scale = std::min(rx, ry);
  Shade(cx - rx, cy - ry, cx + rx, cy + ry, color,
        [=](float x, float y) { return (Length((x - cx) / rx, (y - cy) / ry) - 1) * scale; });
  return *this;
}

ShapePainter& ShapePainter::Polygon(const std::vector<Vector2>& points, Color color) {
  if (points.size() < 3) return *this;
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (Vector2 p : points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  Shade(x0, y0, x1, y1, color, [&points](float x, float y) {
    const Vector2 p{x, y};
    bool inside = false;
    float nearest = 1e9f;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vector2 a = points[i], b = points[j];
      // Each edge crossed to the right of the point flips the state, so doubly enclosed areas stay
      // empty. The first test also rules out horizontal edges, which would divide by zero.
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
      nearest = std::min(nearest, SegmentDistance(p, a, b));
    }
    return inside ? -nearest : nearest;
  });
  return *this;
}

ShapePainter& ShapePainter::Line(Vector2 from, Vector2 to, float width, Color color) {
  // Ends are round and reach half the width past both points; equal points paint a dot.
  const float r = width / 2;
  Shade(std::min(from.x, to.x) - r, std::min(from.y, to.y) - r, std::max(from.x, to.x) + r, std::max(from.y, to.y) + r,
        color, [=](float x, float y) { return SegmentDistance({x, y}, from, to) - r; });
  return *this;
}

engine::SpritePtr ShapePainter::ToSprite() const {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name_;
  texture->width = width_;
  texture->height = height_;
  texture->rgba.resize(rgba_.size());
  for (size_t i = 0; i < rgba_.size(); ++i) {
    texture->rgba[i] = static_cast<uint8_t>(std::lround(std::clamp(rgba_[i], 0.0f, 1.0f) * 255));
  }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name_;
  sprite->rect = {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
  sprite->texture = std::move(texture);
  return sprite;
}

// The name alone is the key: a second painting under a used name returns the first picture, and
// its paint function never runs.
engine::SpritePtr PaintedSprite(const std::string& name, const std::function<engine::SpritePtr()>& paint) {
  if (engine::SpritePtr stored = engine::Resources::Load<engine::Sprite>(name)) return stored;
  engine::SpritePtr painted = paint();
  engine::Resources::Add<engine::Sprite>(name, painted);
  return painted;
}

}  // namespace content::puzzles
