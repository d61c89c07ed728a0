/*
 * Paints the puzzles' pictures from flat shapes. Apart from Plain, each picture function gives
 * PaintedSprite a name and a function that paints on a canvas of fixed size, with y going up.
 * Later shapes cover earlier ones, so the order of the calls is the order of the layers from back
 * to front. The name is the key under which the sprite is kept, so whatever changes the look, such
 * as night or a filled shovel, has to change the name too.
 */
#include "content/puzzles/puzzle_pictures.h"

#include <algorithm>
#include <string>

#include "content/puzzles/shape_painter.h"
#include "content/ui/screen_sprites.h"

namespace content::puzzles::pictures {

using engine::Color;
using engine::SpritePtr;
using engine::Vector2;

namespace {

// Scales the colour and leaves alpha alone. A factor below 1 darkens and one above 1 brightens, as
// with the 1.08 on the shovel, where steel's highest channel goes from 0.78 to about 0.84.
Color Shade(Color c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }
// Blends alpha along with the colour; t = 0 gives a and t = 1 gives b.
Color Mix(Color a, Color b, float t) {
  return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}

const Color kInk(0.16f, 0.14f, 0.13f, 1);
const Color kAsphalt(0.36f, 0.37f, 0.41f, 1);
const Color kSand(0.93f, 0.77f, 0.45f, 1);
const Color kWood(0.58f, 0.38f, 0.2f, 1);
const Color kSteel(0.72f, 0.74f, 0.78f, 1);

// Here x is the left wall, and h is the height of the walls without the roof. The base at 150 lies
// 10 below the top of the grass that Street paints first, so the house stands in the grass and not
// on its edge.
void House(ShapePainter& p, float x, float w, float h, Color wall, Color roof) {
  const float ground = 150;
  p.Box(x, ground, x + w, ground + h, wall, 3);
  p.Polygon({{x - 8, ground + h}, {x + w + 8, ground + h}, {x + w / 2, ground + h + w * 0.45f}}, roof);
  // Rows of windows go down from 40 below the eaves in steps of 45 and stop 30 above the ground.
  // Walls 150 high get rows at 260 and 215; walls 110 high get one, at 220.
  for (float wy = ground + h - 40; wy > ground + 30; wy -= 45) {
    p.Box(x + w * 0.18f, wy, x + w * 0.42f, wy + 26, Color(0.98f, 0.93f, 0.7f, 1), 3);
    p.Box(x + w * 0.58f, wy, x + w * 0.82f, wy + 26, Color(0.98f, 0.93f, 0.7f, 1), 3);
  }
  p.Box(x + w * 0.4f, ground, x + w * 0.6f, ground + 40, Shade(wall, 0.55f), 4);
}

// Here x is the middle of the trunk, and all the parts scale with size. The crown reaches down to
// 0.6 of size and is painted after the trunk, so it hides the trunk's top at 0.9.
void Tree(ShapePainter& p, float x, float ground, float size) {
  p.Box(x - size * 0.1f, ground, x + size * 0.1f, ground + size * 0.9f, kWood, 2);
  p.Ellipse(x, ground + size * 1.1f, size * 0.55f, size * 0.5f, Color(0.3f, 0.6f, 0.3f, 1));
  p.Ellipse(x - size * 0.25f, ground + size * 0.95f, size * 0.35f, size * 0.3f, Color(0.36f, 0.66f, 0.34f, 1));
}

}  // namespace

SpritePtr Panel() {
  return PaintedSprite("puzzle_panel", [] {
    ShapePainter p("puzzle_panel", 240, 240);
    // The darker box is painted whole and the cream one laid over it 7 pixels further in, which
    // leaves the rim.
    p.Box(2, 2, 238, 238, Color(0.55f, 0.42f, 0.3f, 1), 34);
    p.Box(9, 9, 231, 231, Color(0.99f, 0.96f, 0.89f, 1), 28);
    return p.ToSprite();
  });
}

SpritePtr Button(const char* name, Color color) {
  // The key holds the name but not the colour, so one name must always go with one colour.
  return PaintedSprite(std::string("puzzle_button_") + name, [name, color] {
    ShapePainter p(std::string("puzzle_button_") + name, 260, 100);
    p.Box(2, 2, 258, 98, Shade(color, 0.65f), 30);
    // The face is set in by 7 pixels at the bottom but only 2 at the top and 3 at the sides, so
    // the dark box shows as a thick lower edge.
    p.Box(5, 9, 255, 96, color, 27);
    p.Box(16, 58, 244, 88, Mix(color, Color::white(), 0.3f), 15);
    return p.ToSprite();
  });
}

SpritePtr Plain() { return ui::WhiteSprite(); }

SpritePtr Glow() {
  return PaintedSprite("puzzle_glow", [] {
    ShapePainter p("puzzle_glow", 128, 128);
    // Eight faint discs share one centre, with radii from 62 down to 13 in steps of 7. The middle
    // lies under all eight and the rim under one, which makes the soft fall-off.
    for (int i = 0; i < 8; ++i) {
      const float r = 62 - i * 7.0f;
      p.Ellipse(64, 64, r, r, Color(1, 1, 0.85f, 0.14f));
    }
    return p.ToSprite();
  });
}

SpritePtr Street(int variant, bool night) {
  const char* kNames[] = {"puzzle_street", "puzzle_park", "puzzle_open"};
  // kOpenGround is the last index of the names and so the upper limit of the clamp; a new variant
  // has to keep the two in step. The park by night becomes "puzzle_park_night".
  const std::string name = std::string(kNames[std::clamp(variant, 0, kOpenGround)]) + (night ? "_night" : "");
  return PaintedSprite(name, [name, variant, night] {
    ShapePainter p(name, 270, 480);
    if (night) {
      p.Fill(Color(0.16f, 0.2f, 0.38f, 1));
      for (const Vector2 star : {Vector2{30, 440}, Vector2{80, 380}, Vector2{130, 455}, Vector2{160, 395}, Vector2{250, 360}, Vector2{20, 330}}) {
        p.Ellipse(star.x, star.y, 2, 2, Color(1, 1, 0.9f, 1));
      }
      // A full disc comes first, then a smaller one in the sky's colour, shifted by (10, 6),
      // covers part of it. That second colour has to match the fill of the night sky.
      p.Ellipse(220, 420, 22, 22, Color(0.95f, 0.95f, 0.85f, 1));
      p.Ellipse(230, 426, 18, 18, Color(0.16f, 0.2f, 0.38f, 1));  // the moon's crescent
    } else {
      p.Fill(Color(0.62f, 0.82f, 0.95f, 1));
      p.Ellipse(220, 420, 26, 26, Color(1, 0.93f, 0.55f, 1));
      p.Ellipse(60, 410, 40, 14, Color(1, 1, 1, 0.9f));
      p.Ellipse(90, 418, 28, 12, Color(1, 1, 1, 0.9f));
    }
    // The grass goes up to 160, and the houses or trees are painted over it. Open ground matches
    // neither branch below and keeps the bare grass.
    p.Box(0, 0, 270, 160, Color(0.56f, 0.78f, 0.43f, 1));
    if (variant == 0) {
      House(p, 10, 70, 110, Color(0.93f, 0.65f, 0.5f, 1), Color(0.62f, 0.3f, 0.25f, 1));
      House(p, 100, 70, 150, Color(0.95f, 0.88f, 0.65f, 1), Color(0.35f, 0.4f, 0.55f, 1));
      House(p, 190, 70, 95, Color(0.7f, 0.8f, 0.92f, 1), Color(0.6f, 0.35f, 0.3f, 1));
    } else if (variant == 1) {
      // The hill is wider than the picture, from -35 to 305 on a canvas of 270, so its ends are
      // never seen.
      p.Ellipse(135, 150, 170, 40, Color(0.45f, 0.7f, 0.38f, 1));
      Tree(p, 40, 150, 60);
      Tree(p, 135, 150, 80);
      Tree(p, 230, 150, 55);
      p.Box(70, 150, 110, 175, Color(0.6f, 0.42f, 0.25f, 1), 3);
    }
    p.Box(0, 0, 270, 18, Color(0.5f, 0.72f, 0.38f, 1));
    return p.ToSprite();
  });
}

SpritePtr Road() {
  return PaintedSprite("m01_road", [] {
    ShapePainter p("m01_road", 400, 90);
    p.Box(0, 0, 400, 90, Color(0.82f, 0.8f, 0.76f, 1));
    p.Box(0, 6, 400, 84, kAsphalt);
    // Dashes of 26 with gaps of 22. The ninth starts at 392, so just its first 8 pixels lie on the
    // road's 400.
    for (float x = 8; x < 400; x += 48) p.Box(x, 43, x + 26, 47, Color(0.98f, 0.96f, 0.85f, 1), 2);
    return p.ToSprite();
  });
}

SpritePtr Hole() {
  return PaintedSprite("m01_hole", [] {
    ShapePainter p("m01_hole", 200, 130);
    p.Polygon({{18, 60}, {40, 22}, {90, 8}, {150, 16}, {186, 48}, {190, 84}, {160, 118}, {100, 124}, {46, 112}, {12, 88}},
              Color(0.5f, 0.46f, 0.42f, 1));
    p.Ellipse(100, 64, 78, 46, Color(0.27f, 0.18f, 0.12f, 1));
    // The darker floor is smaller and shifted right and down, so more of the hole's wall shows at
    // the upper left, which gives it depth.
    p.Ellipse(104, 58, 60, 32, Color(0.17f, 0.11f, 0.07f, 1));
    return p.ToSprite();
  });
}

SpritePtr SandPile() {
  return PaintedSprite("m01_sand", [] {
    ShapePainter p("m01_sand", 180, 110);
    p.Ellipse(90, 18, 86, 16, Shade(kSand, 0.75f));
    p.Polygon({{6, 18}, {50, 70}, {82, 100}, {104, 100}, {140, 66}, {174, 18}}, kSand);
    p.Ellipse(70, 60, 16, 8, Mix(kSand, Color::white(), 0.35f));
    p.Ellipse(120, 36, 20, 7, Shade(kSand, 0.85f));
    return p.ToSprite();
  });
}

SpritePtr Shovel(bool filled) {
  // Full and empty have names of their own, so both pictures can be kept at once.
  const char* name = filled ? "m01_shovel_full" : "m01_shovel_empty";
  return PaintedSprite(name, [name, filled] {
    ShapePainter p(name, 80, 190);
    p.Line({40, 80}, {40, 176}, 12, kWood);
    p.Box(22, 170, 58, 184, Shade(kWood, 0.8f), 6);
    p.Polygon({{14, 80}, {66, 80}, {62, 26}, {40, 6}, {18, 26}}, kSteel);
    // A lighter left half over the blade, ending at its middle line x = 40.
    p.Polygon({{20, 76}, {40, 76}, {40, 12}, {22, 28}}, Shade(kSteel, 1.08f));
    if (filled) {
      p.Ellipse(40, 60, 26, 22, kSand);
      p.Ellipse(34, 68, 10, 6, Mix(kSand, Color::white(), 0.35f));
    }
    return p.ToSprite();
  });
}

SpritePtr Fence() {
  return PaintedSprite("m01_fence", [] {
    ShapePainter p("m01_fence", 150, 90);
    p.Box(12, 0, 24, 80, Color(0.45f, 0.45f, 0.48f, 1));
    p.Box(126, 0, 138, 80, Color(0.45f, 0.45f, 0.48f, 1));
    p.Box(2, 44, 148, 74, Color(0.98f, 0.98f, 0.96f, 1), 4);
    // Four stripes, starting at 8, 44, 80 and 116. The last one's upper corner is at 146, still
    // inside the board, which ends at 148.
    for (float x = 8; x < 144; x += 36) p.Polygon({{x, 46}, {x + 16, 46}, {x + 30, 72}, {x + 14, 72}}, Color(0.95f, 0.45f, 0.12f, 1));
    p.Ellipse(18, 84, 6, 6, Color(1, 0.75f, 0.1f, 1));
    p.Ellipse(132, 84, 6, 6, Color(1, 0.75f, 0.1f, 1));
    return p.ToSprite();
  });
}

SpritePtr Roller() {
  return PaintedSprite("m01_roller", [] {
    ShapePainter p("m01_roller", 200, 150);
    const Color yellow(0.98f, 0.76f, 0.14f, 1);
    p.Box(70, 40, 190, 110, yellow, 12);
    p.Box(96, 96, 176, 140, Color(0.35f, 0.55f, 0.7f, 1), 8);
    p.Box(102, 102, 170, 132, Color(0.75f, 0.88f, 0.96f, 1), 6);
    // The one wheel painted here is fixed. The drum is a picture of its own, so that it can turn
    // by itself.
    p.Ellipse(160, 36, 30, 30, kInk);
    p.Ellipse(160, 36, 12, 12, Color(0.6f, 0.6f, 0.62f, 1));
    p.Box(40, 60, 80, 80, Shade(yellow, 0.8f), 4);
    return p.ToSprite();
  });
}

SpritePtr RollerDrum() {
  return PaintedSprite("m01_roller_drum", [] {
    ShapePainter p("m01_roller_drum", 100, 100);
    p.Ellipse(50, 50, 48, 48, Color(0.3f, 0.3f, 0.33f, 1));
    p.Ellipse(50, 50, 40, 40, Color(0.55f, 0.56f, 0.6f, 1));
    // The crossed bars make the turning visible; plain rings would look the same at every angle.
    p.Line({50, 14}, {50, 86}, 8, Color(0.3f, 0.3f, 0.33f, 1));
    p.Line({14, 50}, {86, 50}, 8, Color(0.3f, 0.3f, 0.33f, 1));
    p.Ellipse(50, 50, 10, 10, kInk);
    return p.ToSprite();
  });
}

SpritePtr Car(const char* name, Color body) {
  // As with Button, the colour is not in the key, so each car name must keep to one body colour.
  const std::string key = std::string("m02_car_") + name;
  return PaintedSprite(key, [key, body] {
    ShapePainter p(key, 320, 170);
    p.Box(10, 40, 310, 100, body, 22);
    p.Polygon({{70, 98}, {104, 150}, {214, 150}, {250, 98}}, Shade(body, 0.9f));
    p.Polygon({{88, 100}, {112, 140}, {156, 140}, {156, 100}}, Color(0.75f, 0.88f, 0.96f, 1));
    // The two panes stop at 156 and 166, and the cabin showing between them forms the post.
    p.Polygon({{166, 100}, {166, 140}, {208, 140}, {234, 100}}, Color(0.75f, 0.88f, 0.96f, 1));
    p.Box(16, 70, 30, 86, Color(1, 0.95f, 0.7f, 1), 4);
    p.Box(292, 66, 306, 84, Color(0.9f, 0.25f, 0.2f, 1), 4);
    p.Box(250, 84, 268, 94, Shade(body, 0.6f), 3);  // the fuel cap
    p.Ellipse(250, 40, 32, 32, kInk);                // the front wheel; the back one is the puzzle's
    p.Ellipse(250, 40, 13, 13, Color(0.7f, 0.7f, 0.72f, 1));
    return p.ToSprite();
  });
}

SpritePtr Wheel() {
  return PaintedSprite("m02_wheel", [] {
    ShapePainter p("m02_wheel", 72, 72);
    p.Ellipse(36, 36, 34, 34, kInk);
    p.Ellipse(36, 36, 14, 14, Color(0.7f, 0.7f, 0.72f, 1));
    p.Ellipse(36, 36, 5, 5, Color(0.4f, 0.4f, 0.42f, 1));
    return p.ToSprite();
  });
}

SpritePtr WheelSlot() {
  return PaintedSprite("m02_wheel_slot", [] {
    ShapePainter p("m02_wheel_slot", 80, 80);
    p.Ellipse(40, 40, 38, 38, Color(1, 1, 1, 0.85f));
    // The white disc of radius 38 is left showing as a ring 5 wide. At the same scale the wheel,
    // of radius 34, covers the whole dark middle.
    p.Ellipse(40, 40, 33, 33, Color(0.2f, 0.2f, 0.22f, 0.45f));
    return p.ToSprite();
  });
}

SpritePtr FuelCan() {
  return PaintedSprite("m02_fuel_can", [] {
    ShapePainter p("m02_fuel_can", 90, 110);
    const Color red(0.85f, 0.2f, 0.16f, 1);
    p.Box(8, 4, 82, 88, red, 10);
    p.Box(20, 88, 52, 104, Shade(red, 0.75f), 5);
    p.Line({62, 86}, {78, 104}, 8, Color(0.3f, 0.3f, 0.32f, 1));
    p.Line({20, 20}, {70, 72}, 6, Shade(red, 0.7f));
    p.Line({20, 72}, {70, 20}, 6, Shade(red, 0.7f));
    return p.ToSprite();
  });
}

SpritePtr Wrench() {
  return PaintedSprite("m02_wrench", [] {
    ShapePainter p("m02_wrench", 110, 110);
    p.Line({26, 26}, {80, 80}, 16, kSteel);
    p.Ellipse(86, 86, 20, 20, kSteel);
    // Painted in dark steel, not cut out, so the sprite is solid here and what lies behind does
    // not show through.
    p.Ellipse(92, 92, 9, 9, Shade(kSteel, 0.55f));  // the jaw
    p.Ellipse(22, 22, 14, 14, kSteel);
    p.Ellipse(22, 22, 6, 6, Shade(kSteel, 0.6f));
    return p.ToSprite();
  });
}

}  // namespace content::puzzles::pictures
