/*
 * Paints the road-crossing puzzle's pictures out of flat boxes, ellipses, polygons and lines. The
 * names carry the frame, variant or lamp state, because a painted sprite is looked up by name and
 * its lambda paints just the first time. Later shapes cover earlier ones, so the order of calls in
 * a painting is the order of its layers.
 */
#include "content/puzzles/street_pictures.h"

#include <cmath>
#include <string>

#include "content/puzzles/figure_pictures.h"
#include "content/puzzles/shape_painter.h"

namespace content::puzzles::pictures {

using engine::Color;
using engine::SpritePtr;

namespace {
const Color kInk(0.16f, 0.14f, 0.13f, 1);
const Color kGlass(0.7f, 0.85f, 0.95f, 1);
// Scales red, green and blue but keeps alpha, so the darkened cabin and doors stay opaque.
Color Shade(Color c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

SpritePtr PaintCar(const std::string& key, Color body, int frame) {
  ShapePainter p(key, 160, 80);
  p.Box(6, 16, 154, 46, body, 12);
  p.Polygon({{36, 44}, {52, 70}, {112, 70}, {130, 44}}, Shade(body, 0.9f));
  p.Polygon({{46, 46}, {58, 64}, {80, 64}, {80, 46}}, kGlass);
  p.Polygon({{86, 46}, {86, 64}, {108, 64}, {122, 46}}, kGlass);
  p.Box(146, 30, 156, 38, Color(1, 0.95f, 0.6f, 1), 3);
  p.Box(4, 28, 12, 36, Color(0.9f, 0.2f, 0.2f, 1), 3);
  // Wheels come after the body to cover its lower edge: centre 16 and radius 15 span y 1 to 31,
  // and the body starts at 16.
  for (float x : {38.0f, 122.0f}) {
    p.Ellipse(x, 16, 15, 15, kInk);
    p.Ellipse(x, 16, 6, 6, Color(0.75f, 0.75f, 0.78f, 1));
    // The spoke is level in frame 0 and turned 0.8 radians, about 46 degrees, in frame 1, so
    // alternating the frames rolls the wheel.
    const float a = frame == 0 ? 0.0f : 0.8f;
    p.Line({x - 6 * std::cos(a), 16 - 6 * std::sin(a)}, {x + 6 * std::cos(a), 16 + 6 * std::sin(a)}, 2, kInk);
  }
  return p.ToSprite();
}
}  // namespace

std::vector<SpritePtr> CarFrames(const char* name, Color body) {
  const std::string key = std::string("m05_car_") + name;
  // The lambdas hold key and body by reference, so they may run only before this function returns.
  return {Numbered(key, 0, [&] { return PaintCar(key + "0", body, 0); }),
          Numbered(key, 1, [&] { return PaintCar(key + "1", body, 1); })};
}

SpritePtr CarLights(int variant) {
  const std::string name = "m05_lights" + std::to_string(variant);
  return PaintedSprite(name, [name, variant] {
    ShapePainter p(name, 120, 60);
    const float spread = variant == 0 ? 16 : 26;
    // A see-through triangle opening rightwards from (0, 30); at the far edge it spans y 14 to 46
    // for variant 0 and 4 to 56 otherwise.
    p.Polygon({{0, 30}, {120, 30 + spread}, {120, 30 - spread}}, Color(1, 0.95f, 0.6f, 0.45f));
    return p.ToSprite();
  });
}

SpritePtr Houses(int variant) {
  const std::string name = "m05_houses" + std::to_string(variant);
  return PaintedSprite(name, [name, variant] {
    ShapePainter p(name, 270, 110);
    const Color walls[] = {Color(0.93f, 0.65f, 0.5f, 1), Color(0.95f, 0.88f, 0.65f, 1), Color(0.7f, 0.8f, 0.92f, 1),
                           Color(0.8f, 0.7f, 0.9f, 1)};
    for (int i = 0; i < 4; ++i) {
      const float x = 6 + i * 66.0f;
      // Heights cycle through 50, 64 and 78, with the variant shifting the start: 50, 64, 78, 50
      // for 0 and 64, 78, 50, 64 for 1. The tallest roof ends at 104, inside the 110 rows.
      const float h = 50 + ((i + variant) % 3) * 14.0f;
      const Color wall = walls[(i + variant * 2) % 4];
      p.Box(x, 0, x + 58, h, wall, 2);
      p.Polygon({{x - 4, h}, {x + 62, h}, {x + 29, h + 26}}, variant == 0 ? Color(0.62f, 0.3f, 0.25f, 1) : Color(0.35f, 0.4f, 0.55f, 1));
      p.Box(x + 10, h - 24, x + 24, h - 10, Color(0.98f, 0.93f, 0.7f, 1), 2);
      p.Box(x + 34, h - 24, x + 48, h - 10, Color(0.98f, 0.93f, 0.7f, 1), 2);
      p.Box(x + 22, 0, x + 36, 20, Shade(wall, 0.55f), 3);
    }
    return p.ToSprite();
  });
}

SpritePtr Nature(int variant) {
  const std::string name = "m05_nature" + std::to_string(variant);
  return PaintedSprite(name, [name, variant] {
    ShapePainter p(name, 270, 60);
    for (int i = 0; i < 9; ++i) {
      const float x = 15 + i * 30.0f;
      p.Ellipse(x, 22, 20, 18 + (i % 2) * 5, Color(0.3f, 0.6f + 0.05f * (i % 3), 0.32f, 1));
      // The blossom ends at x + 8 and the next bush starts at x + 10, so drawing it inside the
      // loop doesn't bury it.
      if (variant == 1 && i % 2 == 0) p.Ellipse(x + 4, 34, 4, 4, Color(0.95f, 0.45f, 0.55f, 1));
    }
    if (variant == 0) {
      // Drawn after the loop, since these spots can lie where two bushes overlap.
      for (float x : {50.0f, 150.0f, 240.0f}) p.Ellipse(x, 40, 5, 5, Color(1, 0.9f, 0.3f, 1));
    }
    return p.ToSprite();
  });
}

SpritePtr TrafficLight(bool green) {
  const std::string name = green ? "m05_light_green" : "m05_light_red";
  return PaintedSprite(name, [name, green] {
    ShapePainter p(name, 40, 120);
    p.Box(17, 0, 23, 60, Color(0.3f, 0.3f, 0.32f, 1));
    p.Box(4, 56, 36, 118, Color(0.2f, 0.2f, 0.22f, 1), 6);
    // Both lamps are painted in either state; the unlit one gets a dark tone of its colour.
    p.Ellipse(20, 100, 11, 11, green ? Color(0.35f, 0.1f, 0.1f, 1) : Color(0.95f, 0.2f, 0.2f, 1));
    p.Ellipse(20, 74, 11, 11, green ? Color(0.3f, 0.95f, 0.4f, 1) : Color(0.1f, 0.3f, 0.12f, 1));
    return p.ToSprite();
  });
}

}  // namespace content::puzzles::pictures
