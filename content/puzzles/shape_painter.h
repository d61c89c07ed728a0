#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/assets/sprite.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"

namespace content::puzzles {

// Paints the puzzles' pictures in code: flat-coloured shapes with soft one-pixel edges, each
// drawn over what is there, into an RGBA texture. Coordinates are pixels from the bottom-left,
// y up, as sprites are placed.
class ShapePainter {
 public:
  ShapePainter(std::string name, int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  ShapePainter& Fill(engine::Color color);
  // A box from (x0, y0) to (x1, y1), its corners rounded by `radius`.
  ShapePainter& Box(float x0, float y0, float x1, float y1, engine::Color color, float radius = 0);
  ShapePainter& Ellipse(float cx, float cy, float rx, float ry, engine::Color color);
  // A closed polygon, convex or not (even-odd).
  ShapePainter& Polygon(const std::vector<engine::Vector2>& points, engine::Color color);
  // A stroke of `width` with round ends.
  ShapePainter& Line(engine::Vector2 from, engine::Vector2 to, float width, engine::Color color);

  // The picture as a sprite over the whole texture, pivot at its centre.
  engine::SpritePtr ToSprite() const;

 private:
  // Calls shade(x, y) for the pixel centres of the box and blends the colour by the coverage
  // it returns from the shape's signed distance (negative inside).
  void Shade(float x0, float y0, float x1, float y1, engine::Color color, const std::function<float(float, float)>& distance);

  std::string name_;
  int width_;
  int height_;
  std::vector<float> rgba_;  // rows from the top, straight alpha
};

// The sprite of that name in the current World's resources, painted by `paint` the first time.
engine::SpritePtr PaintedSprite(const std::string& name, const std::function<engine::SpritePtr()>& paint);

}  // namespace content::puzzles
