/*
 * Paints shapes into a float RGBA buffer and copies the result out as a sprite. A shape hands
 * Paint a box and a function giving the signed distance to its outline; Paint turns that distance
 * into coverage per pixel, and Blend mixes the colour in. Polyline collects coverage for its whole
 * stroke first and then calls Blend itself. Shapes land on what is already there, so the order of
 * calls decides what lies on top, and ToSprite captures the picture as it stands at that moment.
 */
#include "content/ui/picture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace content::ui {

using engine::Rect;

namespace {

// Projects p onto the segment and clamps the position t to its ends, which is what gives strokes
// round ends. From (0, 0) to (10, 0) with p at (13, 4), t is 1.3, clamped to 1, and the distance
// is 5. When a and b coincide, t stays 0 and the result is the distance to that point.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float len2 = Vector2::Dot(ab, ab);
  const float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return Vector2::Distance(p, a + ab * t);
}

// Reads the first point unconditionally, so points must not be empty. Polygon returns early on
// short lists, and the stroke methods pass two points.
Rect Bounds(const std::vector<Vector2>& points, float margin) {
  Vector2 lo = points.front(), hi = points.front();
  for (Vector2 p : points) {
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  return Rect::MinMaxRect(lo.x - margin, lo.y - margin, hi.x + margin, hi.y + margin);
}

}  // namespace

// The buffer is sized from the members rather than the arguments, so it matches the sizes raised
// to at least 1. This relies on width_ and height_ being declared before rgba_.
Picture::Picture(int width, int height, Color fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), rgba_(static_cast<size_t>(width_ * height_) * 4) {
  Fill(fill);
}

void Picture::Fill(Color color) {
  for (size_t i = 0; i < rgba_.size(); i += 4) {
    rgba_[i] = color.r;
    rgba_[i + 1] = color.g;
    rgba_[i + 2] = color.b;
    rgba_[i + 3] = color.a;
  }
}

// The box must reach at least half a pixel past the shape, or its soft edge is cut off; callers
// add a full pixel. It is clipped to the picture here, so shapes may hang over the border, and a
// box wholly outside leaves the loops empty.
template <class Distance>
void Picture::Paint(Rect box, Distance distance, Color color) {
  const int x0 = std::max(0, static_cast<int>(std::floor(box.xMin())));
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(box.xMax())));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.yMin())));
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(box.yMax())));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Distance is measured from the pixel's centre, half a pixel in from its corner.
      const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // Coverage is 1 from half a pixel inside the outline, 0.5 on it and 0 from half a pixel
      // outside. A centre 0.2 outside gets 0.3, and a colour of alpha 0.5 then blends at 0.15.
      Blend(x, y, std::clamp(0.5f - distance(p), 0.0f, 1.0f) * color.a, color);
    }
  }
}

// Source-over blending with straight alpha; a is the colour's alpha already multiplied by
// coverage, and color.a is not read again.
void Picture::Blend(int x, int y, float a, Color color) {
  if (a <= 0) return;
  // Shapes count y from the bottom while rows are stored from the top: in a picture 10 high, y 0
  // is row 9.
  float* px = &rgba_[(static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
  const float outA = a + px[3] * (1 - a);
  const float channels[3] = {color.r, color.g, color.b};
  // Dividing by outA undoes the alpha weighting. White at 0.5 over a clear pixel stays white with
  // alpha 0.5, and over opaque black it becomes 0.5 grey with alpha 1. The old alpha in px[3] is
  // needed for all three channels, so it is overwritten last.
  for (int c = 0; c < 3; ++c) px[c] = outA > 0 ? (channels[c] * a + px[c] * px[3] * (1 - a)) / outA : 0;
  px[3] = outA;
}

void Picture::Disc(Vector2 center, float radius, Color color) {
  Paint(Rect::MinMaxRect(center.x - radius - 1, center.y - radius - 1, center.x + radius + 1, center.y + radius + 1),
        [=](Vector2 p) { return Vector2::Distance(p, center) - radius; }, color);
}

void Picture::Ring(Vector2 center, float radius, float thickness, Color color) {
  // The band is centred on radius: radius 20 with thickness 4 covers distances 18 to 22.
  const float outer = radius + thickness / 2;
  Paint(Rect::MinMaxRect(center.x - outer - 1, center.y - outer - 1, center.x + outer + 1, center.y + outer + 1),
        [=](Vector2 p) { return std::fabs(Vector2::Distance(p, center) - radius) - thickness / 2; }, color);
}

void Picture::RoundedRect(Vector2 min, Vector2 max, float radius, Color color) {
  const Vector2 center = (min + max) * 0.5f, half = (max - min) * 0.5f;
  // The corner radius is capped at half the shorter side, so a 100 x 40 box asked for radius 50
  // gets 20 and becomes a pill.
  radius = std::min({radius, half.x, half.y});
  Paint(Rect::MinMaxRect(min.x - 1, min.y - 1, max.x + 1, max.y + 1),
        [=](Vector2 p) {
          // Symmetry folds p into one quadrant, and q is then measured from the centre of that
          // corner's circle. With half size (50, 20) and radius 10, the middle of the right edge
          // gives q (10, -10) and distance 0; the box's centre gives q (-40, -10) and distance
          // -20.
          const Vector2 q(std::fabs(p.x - center.x) - half.x + radius, std::fabs(p.y - center.y) - half.y + radius);
          const Vector2 outside(std::max(q.x, 0.0f), std::max(q.y, 0.0f));
          return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
        },
        color);
}

void Picture::Polygon(const std::vector<Vector2>& points, Color color) {
  if (points.size() < 3) return;
  Paint(Bounds(points, 1),
        [&points](Vector2 p) {
          float d = std::numeric_limits<float>::max();
          bool inside = false;
          // j starts at the last point, so the closing edge is included without repeating the
          // first point in the list.
          for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Vector2 a = points[j], b = points[i];
            d = std::min(d, SegmentDistance(p, a, b));
            // Even-odd test: each edge crossed by a ray going right from p flips inside, so
            // regions where the outline overlaps itself can become holes. The unequal comparisons
            // also rule out horizontal edges, which keeps the division away from zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
          }
          return inside ? -d : d;
        },
        color);
}

void Picture::Line(Vector2 a, Vector2 b, float width, Color color) {
  Paint(Bounds({a, b}, width / 2 + 1), [=](Vector2 p) { return SegmentDistance(p, a, b) - width / 2; }, color);
}

void Picture::Polyline(const std::vector<Vector2>& points, float width, Color color) {
  if (points.empty()) return;
  // The pieces' coverage is gathered first, so that where they overlap the stroke is not darker.
  std::vector<float> coverage(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0.0f);
  for (size_t i = 0; i < points.size(); ++i) {
    // The last point is paired with itself, a segment of no length, so a list of one point still
    // draws a round dot.
    const Vector2 a = points[i], b = points[i + 1 < points.size() ? i + 1 : i];
    const Rect box = Bounds({a, b}, width / 2 + 1);
    const int x0 = std::max(0, static_cast<int>(box.xMin())), x1 = std::min(width_ - 1, static_cast<int>(box.xMax()) + 1);
    const int y0 = std::max(0, static_cast<int>(box.yMin())), y1 = std::min(height_ - 1, static_cast<int>(box.yMax()) + 1);
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        float& c = coverage[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
        // Taking the larger coverage instead of adding keeps joints even when the colour is
        // translucent.
        c = std::max(c, std::clamp(0.5f - (SegmentDistance(p, a, b) - width / 2), 0.0f, 1.0f));
      }
    }
  }
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) Blend(x, y, coverage[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] * color.a, color);
  }
}

engine::SpritePtr Picture::ToSprite(const std::string& name, float pixelsPerUnit) const {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = width_;
  texture->height = height_;
  texture->rgba.resize(rgba_.size());
  // Values are clamped before scaling so that they fit a byte, then rounded: 0.5 becomes 128.
  for (size_t i = 0; i < rgba_.size(); ++i) texture->rgba[i] = static_cast<uint8_t>(std::lround(std::clamp(rgba_[i], 0.0f, 1.0f) * 255));
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->rect = Rect(0, 0, static_cast<float>(width_), static_cast<float>(height_));
  sprite->pixelsPerUnit = pixelsPerUnit;
  sprite->texture = std::move(texture);
  return sprite;
}

std::vector<Vector2> Picture::Star(Vector2 center, float outer, float inner) {
  std::vector<Vector2> points;
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, counter-clockwise from straight up, alternate between the
    // outer and inner radius. Corner 5, straight down, is therefore an inner one.
    const float angle = 1.5707963f + static_cast<float>(i) * 3.14159265f / 5;
    const float r = i % 2 == 0 ? outer : inner;
    points.emplace_back(center.x + std::cos(angle) * r, center.y + std::sin(angle) * r);
  }
  return points;
}

}  // namespace content::ui
