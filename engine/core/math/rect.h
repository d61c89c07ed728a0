#pragma once

#include "engine/core/math/vector2.h"

namespace engine {

// Axis-aligned rectangle in screen pixels (origin bottom-left, y up): (x, y) is the bottom-left
// corner. Widths and heights are expected to be non-negative.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static constexpr Rect zero() { return {}; }
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float xMin() const { return x; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMin() const { return y; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  // Moving one edge keeps the opposite edge where it is.
  constexpr void SetXMin(float value) {
    width = xMax() - value;
    x = value;
  }
  constexpr void SetXMax(float value) { width = value - x; }
  constexpr void SetYMin(float value) {
    height = yMax() - value;
    y = value;
  }
  constexpr void SetYMax(float value) { height = value - y; }
  // These keep the size.
  constexpr void SetPosition(Vector2 p) {
    x = p.x;
    y = p.y;
  }
  constexpr void SetCenter(Vector2 c) {
    x = c.x - width * 0.5f;
    y = c.y - height * 0.5f;
  }
  constexpr void SetSize(Vector2 s) {
    width = s.x;
    height = s.y;
  }

  // Half-open: the min edges are inside, the max edges are not, so tiled rects never share a point.
  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // True if the interiors overlap; rects that only touch along an edge do not.
  constexpr bool Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
  }

  friend constexpr bool operator==(const Rect&, const Rect&) = default;  // exact
};

}  // namespace engine
