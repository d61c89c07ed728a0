#pragma once
#include <string>
#include <vector>

#include "engine/core/assets/sprite.h"
#include "engine/core/math/color.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"

// A small RGBA raster for the pictures content draws for its sprites: shapes painted over each
// other with smooth edges. Points are pixels from the bottom-left, as sprites count them.
namespace content::ui {

using engine::Color;
using engine::Vector2;

class Picture {
 public:
  Picture(int width, int height, Color fill = Color(0, 0, 0, 0));

  int width() const { return width_; }
  int height() const { return height_; }

  void Fill(Color color);
  void Disc(Vector2 center, float radius, Color color);
  void Ring(Vector2 center, float radius, float thickness, Color color);
  void RoundedRect(Vector2 min, Vector2 max, float radius, Color color);
  // A closed polygon, its points in order.
  void Polygon(const std::vector<Vector2>& points, Color color);
  // A stroke `width` wide with round ends.
  void Line(Vector2 a, Vector2 b, float width, Color color);
  void Polyline(const std::vector<Vector2>& points, float width, Color color);

  // The picture as a sprite (its whole texture).
  engine::SpritePtr ToSprite(const std::string& name, float pixelsPerUnit = 100) const;

  // A five-pointed star's outline around center, its first point straight up.
  static std::vector<Vector2> Star(Vector2 center, float outer, float inner);

 private:
  // Blends color over the pixels of `box` by the coverage of a shape at signed distance
  // distance(p) (pixels, negative inside).
  template <class Distance>
  void Paint(engine::Rect box, Distance distance, Color color);
  void Blend(int x, int y, float alpha, Color color);

  int width_, height_;
  std::vector<float> rgba_;  // row 0 at the top, straight alpha
};

}  // namespace content::ui
