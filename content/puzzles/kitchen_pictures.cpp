/*
 * Paints the cats, paws, foods, walls and tables of the kitchen scene, each under a key built from
 * its name or variant number. CatFrames gathers a cat's poses and its tail into one list through
 * Numbered, while the others return one sprite from PaintedSprite. Colours and variants are chosen
 * inside the painting code, so the key has to tell apart every picture that looks different.
 */
#include "content/puzzles/kitchen_pictures.h"

#include <string>

#include "content/puzzles/figure_pictures.h"
#include "content/puzzles/shape_painter.h"

namespace content::puzzles::pictures {

using engine::Color;
using engine::SpritePtr;

namespace {
const Color kInk(0.16f, 0.14f, 0.13f, 1);
Color Shade(Color c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

SpritePtr PaintCat(const std::string& key, Color fur, int frame) {
  ShapePainter p(key, 140, 120);
  // Added to the y of each shape, so in frame 1 the whole cat sits 4 higher while its outline
  // stays the same.
  const float bob = frame == 1 ? 4 : 0;
  p.Ellipse(70, 30 + bob, 52, 30, fur);  // shoulders
  p.Ellipse(70, 70 + bob, 36, 32, fur);  // head
  // For the angry frame the tips move outward and down: the left one from (44, 118) to (34, 113),
  // the right one from (96, 118) to (106, 113). The bases stay on the head, and the pink inner
  // tips move sideways only.
  const float ear = frame == 4 ? -10 : 0;
  p.Polygon({{40, 88 + bob}, {44 + ear, 118 + bob + ear / 2}, {62, 98 + bob}}, fur);
  p.Polygon({{100, 88 + bob}, {96 - ear, 118 + bob + ear / 2}, {78, 98 + bob}}, fur);
  p.Polygon({{46, 92 + bob}, {48 + ear, 110 + bob}, {58, 98 + bob}}, Color(0.95f, 0.7f, 0.75f, 1));
  p.Polygon({{94, 92 + bob}, {92 - ear, 110 + bob}, {82, 98 + bob}}, Color(0.95f, 0.7f, 0.75f, 1));
  p.Ellipse(70, 58 + bob, 14, 9, Shade(fur, 1.25f));
  if (frame == 3) {
    p.Line({50, 76 + bob}, {62, 76 + bob}, 3, kInk);
    p.Line({78, 76 + bob}, {90, 76 + bob}, 3, kInk);
    p.Ellipse(70, 52 + bob, 6, 4, Color(0.8f, 0.3f, 0.35f, 1));
  } else {
    const Color eye = frame == 4 ? Color(0.9f, 0.3f, 0.2f, 1) : Color(0.55f, 0.8f, 0.3f, 1);
    // The sitting frame halves the height of the eyes from 8 to 4, while the pupils keep their
    // height of 5.
    p.Ellipse(56, 76 + bob, 7, frame == 2 ? 4 : 8, eye);
    p.Ellipse(84, 76 + bob, 7, frame == 2 ? 4 : 8, eye);
    p.Ellipse(56, 76 + bob, 2, 5, kInk);
    p.Ellipse(84, 76 + bob, 2, 5, kInk);
  }
  p.Ellipse(70, 62 + bob, 4, 3, Color(0.85f, 0.45f, 0.5f, 1));
  // `s` mirrors the whiskers about the middle at x 70: they run from 82 to 106 on one side and
  // from 58 to 34 on the other.
  for (float s : {-1.0f, 1.0f}) {
    p.Line({70 + s * 12, 60 + bob}, {70 + s * 36, 64 + bob}, 1.5f, kInk);
    p.Line({70 + s * 12, 57 + bob}, {70 + s * 36, 54 + bob}, 1.5f, kInk);
  }
  return p.ToSprite();
}

SpritePtr PaintTail(const std::string& key, Color fur) {
  ShapePainter p(key, 40, 100);
  p.Line({20, 0}, {14, 60}, 12, fur);
  // Starts where the first line ends, at (14, 60), so the bend has no gap.
  p.Line({14, 60}, {26, 92}, 12, fur);
  return p.ToSprite();
}
}  // namespace

std::vector<SpritePtr> CatFrames(const char* name, Color fur) {
  const std::string key = std::string("m07_cat_") + name;
  std::vector<SpritePtr> frames;
  // Stops before kCatTailFrame, so the poses take indices 0 to 4 and the tail pushed below lands
  // at index 5, matching its name. Another pose would need that constant raised and a case in
  // PaintCat.
  for (int n = 0; n < kCatTailFrame; ++n) frames.push_back(Numbered(key, n, [&] { return PaintCat(key + std::to_string(n), fur, n); }));
  const std::string tail = key + std::to_string(kCatTailFrame);
  // The tail is a little darker than the fur, yet comes from the same colour, so it changes along
  // with the cat.
  frames.push_back(Numbered(key, kCatTailFrame, [&] { return PaintTail(tail, Shade(fur, 0.85f)); }));
  return frames;
}

SpritePtr Paw(const char* name, Color fur) {
  const std::string key = std::string("m07_paw_") + name;
  // The fur colour is not part of the key, so one name must stand for one colour.
  return PaintedSprite(key, [key, fur] {
    ShapePainter p(key, 60, 110);
    p.Box(16, 0, 44, 80, fur, 12);
    p.Ellipse(30, 84, 20, 18, fur);
    for (float x : {18.0f, 30.0f, 42.0f}) p.Ellipse(x, 98, 6, 6, Shade(fur, 1.2f));
    p.Ellipse(30, 82, 9, 7, Color(0.95f, 0.7f, 0.75f, 1));
    return p.ToSprite();
  });
}

SpritePtr Food(int variant) {
  const std::string name = "m07_food" + std::to_string(variant);
  // Copies are captured here, so the painting code does not depend on this function's locals.
  return PaintedSprite(name, [name, variant] {
    ShapePainter p(name, 120, 70);
    p.Ellipse(60, 16, 56, 14, Color(0.95f, 0.95f, 0.97f, 1));  // the plate
    p.Ellipse(60, 18, 44, 9, Color(0.85f, 0.88f, 0.92f, 1));
    if (variant == 0) {
      p.Ellipse(56, 32, 30, 13, Color(0.55f, 0.65f, 0.8f, 1));
      p.Polygon({{84, 32}, {104, 46}, {104, 18}}, Color(0.45f, 0.55f, 0.72f, 1));
      p.Ellipse(38, 35, 3, 3, kInk);
    } else if (variant == 1) {
      p.Box(34, 20, 86, 50, Color(0.95f, 0.8f, 0.6f, 1), 6);
      p.Box(34, 42, 86, 54, Color(0.95f, 0.55f, 0.7f, 1), 6);
      p.Ellipse(60, 60, 6, 6, Color(0.9f, 0.15f, 0.2f, 1));
    } else {
      for (float y : {26.0f, 38.0f}) p.Line({32, y}, {88, y + 4}, 12, Color(0.8f, 0.35f, 0.3f, 1));
    }
    return p.ToSprite();
  });
}

SpritePtr KitchenWall(int variant) {
  const std::string name = "m07_wall" + std::to_string(variant);
  return PaintedSprite(name, [name, variant] {
    ShapePainter p(name, 270, 480);
    const Color wall = variant == 0 ? Color(0.98f, 0.9f, 0.75f, 1) : Color(0.78f, 0.9f, 0.85f, 1);
    p.Fill(wall);
    // Sixteen lines, from y 0 to 450. The darker band painted at the end covers the three below
    // 70.
    for (float y = 0; y < 480; y += 30) p.Box(0, y, 270, y + 2, Shade(wall, 0.93f));
    p.Box(150, 250, 250, 380, Color(0.55f, 0.4f, 0.28f, 1), 4);  // the window
    p.Box(158, 258, 242, 372, Color(0.62f, 0.82f, 0.95f, 1), 2);
    // The bar is centred at x 200, the middle of the window, and splits the pane in two.
    p.Box(198, 258, 202, 372, Color(0.55f, 0.4f, 0.28f, 1));
    p.Box(30, 300, 110, 330, Color(0.6f, 0.45f, 0.3f, 1), 3);  // a shelf with jars
    for (float x : {40.0f, 65.0f, 90.0f}) p.Box(x, 330, x + 16, 356, Color(0.9f, 0.6f, 0.3f, 0.9f), 3);
    p.Box(0, 0, 270, 70, Shade(wall, 0.8f));
    return p.ToSprite();
  });
}

SpritePtr Table(int variant) {
  const std::string name = "m07_table" + std::to_string(variant);
  return PaintedSprite(name, [name, variant] {
    ShapePainter p(name, 240, 120);
    const Color top = variant == 0 ? Color(0.66f, 0.45f, 0.28f, 1) : Color(0.9f, 0.9f, 0.92f, 1);
    p.Box(20, 0, 36, 96, Shade(top, 0.7f));
    p.Box(204, 0, 220, 96, Shade(top, 0.7f));
    // Painted after the legs, so it hides their top ends between 90 and 96.
    p.Box(0, 90, 240, 114, top, 6);
    if (variant == 1) {
      // Stripes 12 wide with gaps of 12: ten of them, the last from 216 to 228.
      for (float x = 0; x < 240; x += 24) p.Box(x, 90, x + 12, 114, Color(0.85f, 0.3f, 0.3f, 1));
    }
    return p.ToSprite();
  });
}

}  // namespace content::puzzles::pictures
