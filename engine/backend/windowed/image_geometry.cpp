#include "engine/backend/windowed/image_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

ImagePoint At(const Rect& r, Vector2 p) {
  return {p, {r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0}};
}

void AddRect(std::vector<ImagePoint>& out, const Rect& whole, const Rect& part) {
  const ImagePoint a = At(whole, {part.xMin(), part.yMin()});
  const ImagePoint b = At(whole, {part.xMin(), part.yMax()});
  const ImagePoint c = At(whole, {part.xMax(), part.yMax()});
  const ImagePoint d = At(whole, {part.xMax(), part.yMin()});
  out.insert(out.end(), {a, b, c, a, c, d});
}

// Where the ray from c at `degrees` leaves the rectangle.
Vector2 Exit(const Rect& r, Vector2 c, float degrees) {
  const float rad = degrees * kPi / 180.0f;
  const Vector2 d{std::cos(rad), std::sin(rad)};
  float t = INFINITY;
  if (std::fabs(d.x) > 1e-6f) t = std::min(t, ((d.x > 0 ? r.xMax() : r.xMin()) - c.x) / d.x);
  if (std::fabs(d.y) > 1e-6f) t = std::min(t, ((d.y > 0 ? r.yMax() : r.yMin()) - c.y) / d.y);
  if (!std::isfinite(t) || t < 0) t = 0;
  return {c.x + d.x * t, c.y + d.y * t};
}

// A pie from `start` sweeping `sweep` degrees (negative: clockwise) about c, clipped to r. The
// angles are those of the rectangle squashed to a unit square, so the share shown is the fill
// amount whatever the rectangle's proportions.
void AddPie(std::vector<ImagePoint>& out, const Rect& r, Vector2 c, float start, float sweep) {
  if (std::fabs(sweep) < 1e-4f || r.width <= 0 || r.height <= 0) return;
  const Rect unit(0, 0, 1, 1);
  const Vector2 uc{(c.x - r.x) / r.width, (c.y - r.y) / r.height};
  std::vector<float> angles{start};
  const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  std::vector<float> inside;
  for (Vector2 k : corners) {
    const Vector2 d = k - uc;
    if (std::fabs(d.x) < 1e-5f && std::fabs(d.y) < 1e-5f) continue;
    float rel = std::atan2(d.y, d.x) * 180.0f / kPi - start;
    if (sweep < 0) rel = -rel;
    rel = std::fmod(rel, 360.0f);
    if (rel < 0) rel += 360.0f;
    if (rel > 1e-3f && rel < std::fabs(sweep) - 1e-3f) inside.push_back(rel);
  }
  std::sort(inside.begin(), inside.end());
  for (float rel : inside) angles.push_back(start + (sweep < 0 ? -rel : rel));
  angles.push_back(start + sweep);
  const auto place = [&](Vector2 u) { return At(r, {r.x + u.x * r.width, r.y + u.y * r.height}); };
  const ImagePoint centre = place(uc);
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    out.push_back(centre);
    out.push_back(place(Exit(unit, uc, angles[i])));
    out.push_back(place(Exit(unit, uc, angles[i + 1])));
  }
}

}  // namespace

std::vector<ImagePoint> ImageTriangles(const Rect& drawn, Image::Type type, Image::FillMethod method, int fillOrigin,
                                       bool clockwise, float fillAmount) {
  std::vector<ImagePoint> out;
  if (drawn.width <= 0 || drawn.height <= 0) return out;
  if (type != Image::Type::Filled) {
    AddRect(out, drawn, drawn);
    return out;
  }
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return out;
  const int origin = ((fillOrigin % 4) + 4) % 4;
  const float turn = clockwise ? -1.0f : 1.0f;
  switch (method) {
    case Image::FillMethod::Horizontal: {
      Rect part = drawn;
      part.width = drawn.width * amount;
      if (origin % 2 == 1) part.x = drawn.xMax() - part.width;  // from the right
      AddRect(out, drawn, part);
      break;
    }
    case Image::FillMethod::Vertical: {
      Rect part = drawn;
      part.height = drawn.height * amount;
      if (origin % 2 == 1) part.y = drawn.yMax() - part.height;  // from the top
      AddRect(out, drawn, part);
      break;
    }
    case Image::FillMethod::Radial90: {
      // Corners bottom-left, top-left, top-right, bottom-right; each with the quarter turn that
      // looks into the rectangle, starting from its lower angle.
      const Vector2 centres[4] = {{drawn.xMin(), drawn.yMin()}, {drawn.xMin(), drawn.yMax()},
                                  {drawn.xMax(), drawn.yMax()}, {drawn.xMax(), drawn.yMin()}};
      const float low[4] = {0, -90, 180, 90};
      const float start = clockwise ? low[origin] + 90 : low[origin];
      AddPie(out, drawn, centres[origin], start, turn * 90.0f * amount);
      break;
    }
    case Image::FillMethod::Radial180: {
      // Edges bottom, left, top, right, each centred.
      const Vector2 mid = drawn.center();
      const Vector2 centres[4] = {{mid.x, drawn.yMin()}, {drawn.xMin(), mid.y}, {mid.x, drawn.yMax()}, {drawn.xMax(), mid.y}};
      const float low[4] = {0, -90, 180, 90};
      const float start = clockwise ? low[origin] + 180 : low[origin];
      AddPie(out, drawn, centres[origin], start, turn * 180.0f * amount);
      break;
    }
    case Image::FillMethod::Radial360: {
      // Starts pointing at the bottom, right, top or left edge.
      const float starts[4] = {-90, 0, 90, 180};
      if (amount >= 1.0f) {
        AddRect(out, drawn, drawn);
      } else {
        AddPie(out, drawn, drawn.center(), starts[origin], turn * 360.0f * amount);
      }
      break;
    }
  }
  return out;
}

}  // namespace engine
