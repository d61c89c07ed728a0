/*
 * Paints people from simple shapes and returns them as numbered sprites. PersonFrames drives the
 * work: for each frame it asks Numbered for a sprite, which calls PaintPerson or PaintWeaponFrame
 * and names the result by its index. The named people are just a Look and a Weapon passed to
 * PersonFrames, while Robber is a single picture with its own drawing. Shapes are painted back to
 * front, so the order of the calls decides what covers what.
 */
#include "content/puzzles/figure_pictures.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/puzzles/shape_painter.h"

namespace content::puzzles::pictures {

using engine::Color;
using engine::SpritePtr;
using engine::Vector2;

namespace {

const Color kInk(0.16f, 0.14f, 0.13f, 1);
const Color kShoe(0.25f, 0.2f, 0.18f, 1);

// Factors below 1 darken and factors above 1 brighten; alpha is kept. The result is not clamped,
// so 0.95 times 1.1 gives 1.045.
Color Shade(Color c, float f) { return Color(c.r * f, c.g * f, c.b * f, c.a); }

// Limb ends for a swing of `a` (radians) about a joint.
Vector2 Swing(Vector2 joint, float length, float a) { return {joint.x + std::sin(a) * length, joint.y - std::cos(a) * length}; }

void PaintWeapon(ShapePainter& p, Weapon weapon, Vector2 at, float angle) {
  const Vector2 d{std::cos(angle), std::sin(angle)};
  // A point `t` units from the weapon's middle along its tilted axis; negative values lie on the
  // other side, so each weapon is laid out as if it were straight.
  auto along = [&](float t) { return Vector2{at.x + d.x * t, at.y + d.y * t}; };
  switch (weapon) {
    case Weapon::RollingPin:
      p.Line(along(-26), along(26), 12, Color(0.86f, 0.68f, 0.45f, 1));
      p.Line(along(-34), along(-26), 5, Color(0.6f, 0.42f, 0.25f, 1));
      p.Line(along(26), along(34), 5, Color(0.6f, 0.42f, 0.25f, 1));
      break;
    case Weapon::Cane:
      p.Line(along(-30), along(26), 5, Color(0.45f, 0.28f, 0.15f, 1));
      p.Ellipse(along(30).x, along(30).y, 7, 7, Color(0.45f, 0.28f, 0.15f, 1));
      break;
    case Weapon::Umbrella:
      p.Line(along(-30), along(30), 4, kInk);
      // The canopy's tip lies at 4 on the axis and its two corners 10 to either side of the far
      // end. At angle 0 and a middle of (0, 0) that is (4, 0), (30, -10) and (30, 10).
      p.Polygon({along(4), {along(30).x + d.y * 10, along(30).y - d.x * 10}, {along(30).x - d.y * 10, along(30).y + d.x * 10}},
                Color(0.85f, 0.25f, 0.35f, 1));
      break;
  }
}

// One frame: `step` swings the legs (walk), `arm` the throwing arm (0 down, 1 raised, 2 swung).
SpritePtr PaintPerson(const std::string& key, const Look& look, float step, int arm) {
  ShapePainter p(key, 90, 130);
  const Vector2 hip{45, 48};
  const Vector2 shoulder{45, 86};
  // One step is 0.45 radians, and the two legs take it with opposite signs. At step 1 the feet
  // land about 16.5 left and right of the hip, at y 13.8 instead of the 10 of a straight leg.
  const float legSwing = 0.45f * step;
  for (float side : {-1.0f, 1.0f}) {
    const Vector2 foot = Swing(hip, 38, legSwing * side);
    p.Line(hip, foot, 10, Shade(look.clothes, 0.6f));
    p.Ellipse(foot.x + 4, foot.y, 8, 5, kShoe);
  }
  p.Box(27, 42, 63, 92, look.clothes, 12);                 // body
  p.Box(27, 42, 63, 52, Shade(look.clothes, 0.8f), 4);     // hem
  p.Line(shoulder, Swing(shoulder, 30, -0.3f), 9, look.clothes);  // the far arm
  // Angles count from an arm hanging straight down. At 2.7 the hand is near (59.5, 116.7), above
  // the shoulder; at 1.2 it is near (76.7, 73.7), in front of the body. Any `arm` other than 0 or
  // 1 is drawn as swung.
  const float armAngle = arm == 0 ? 0.25f : arm == 1 ? 2.7f : 1.2f;
  p.Line(shoulder, Swing(shoulder, 32, armAngle), 9, Shade(look.clothes, 1.1f));
  // The hand is centred 2 beyond the end of the 32 long arm, so it caps the line.
  p.Ellipse(Swing(shoulder, 34, armAngle).x, Swing(shoulder, 34, armAngle).y, 6, 6, look.skin);
  p.Ellipse(45, 104, 17, 18, look.skin);  // head
  p.Ellipse(36, 116, 14, 8, look.hair);
  p.Ellipse(56, 114, 9, 9, look.hair);
  if (look.hat) {
    p.Box(26, 116, 66, 122, Shade(look.clothes, 0.7f), 2);
    p.Box(32, 120, 60, 130, Shade(look.clothes, 0.7f), 4);
  }
  p.Ellipse(51, 106, 2.2f, 2.5f, kInk);
  p.Ellipse(59, 106, 2.2f, 2.5f, kInk);
  p.Line({52, 97}, {58, 97}, 2, Color(0.7f, 0.3f, 0.3f, 1));
  return p.ToSprite();
}

SpritePtr PaintWeaponFrame(const std::string& key, Weapon weapon) {
  ShapePainter p(key, 90, 90);
  PaintWeapon(p, weapon, {45, 45}, 0.6f);
  return p.ToSprite();
}

}  // namespace

SpritePtr Numbered(const std::string& key, int n, const std::function<SpritePtr()>& paint) {
  // The lambda refers to this call's arguments, so it must not be kept and run after the call has
  // ended.
  return PaintedSprite(key + "_" + std::to_string(n), [&] {
    // A copy is renamed, so the sprite that `paint` returned keeps its own name.
    auto frame = std::make_shared<engine::Sprite>(*paint());
    frame->name = std::to_string(n);
    return SpritePtr(frame);
  });
}

std::vector<SpritePtr> PersonFrames(const Look& look, Weapon weapon) {
  // The key holds the look's name but not its colours or weapon, so each different person needs a
  // name of their own.
  const std::string key = std::string("person_") + look.name;
  const float steps[] = {1, 0.3f, -1, -0.3f};
  std::vector<SpritePtr> frames;
  // The inner key has no underscore: frame 0 of grandma is painted as person_grandma0 and kept as
  // person_grandma_0, so the two do not clash.
  for (int n = 0; n < 4; ++n) frames.push_back(Numbered(key, n, [&] { return PaintPerson(key + std::to_string(n), look, steps[n], 0); }));
  // From here on the order of the calls matters: each number has to equal the sprite's position in
  // the list. Step 0 puts both legs on the same spot.
  frames.push_back(Numbered(key, 4, [&] { return PaintPerson(key + "4", look, 0, 0); }));
  frames.push_back(Numbered(key, 5, [&] { return PaintPerson(key + "5", look, 0.2f, 1); }));
  frames.push_back(Numbered(key, 6, [&] { return PaintPerson(key + "6", look, 0.5f, 2); }));
  frames.push_back(Numbered(key, 7, [&] { return PaintWeaponFrame(key + "7", weapon); }));
  return frames;
}

namespace {
const Color kSkin(0.97f, 0.82f, 0.68f, 1);
}  // namespace

std::vector<SpritePtr> Grandma() {
  return PersonFrames({"grandma", Color(0.62f, 0.36f, 0.62f, 1), Color(0.85f, 0.85f, 0.88f, 1), kSkin}, Weapon::RollingPin);
}

std::vector<SpritePtr> Grandfa() {
  return PersonFrames({"grandfa", Color(0.45f, 0.35f, 0.25f, 1), Color(0.8f, 0.8f, 0.8f, 1), kSkin, true}, Weapon::Cane);
}

std::vector<SpritePtr> Neighbour() {
  return PersonFrames({"neighbour", Color(0.25f, 0.55f, 0.6f, 1), Color(0.45f, 0.28f, 0.15f, 1), kSkin}, Weapon::Umbrella);
}

std::vector<SpritePtr> Child() {
  return PersonFrames({"child", Color(0.95f, 0.6f, 0.2f, 1), Color(0.35f, 0.22f, 0.12f, 1), kSkin}, Weapon::Umbrella);
}

SpritePtr Robber() {
  return PaintedSprite("robber", [] {
    ShapePainter p("robber", 100, 130);
    const Color top(0.2f, 0.2f, 0.24f, 1);
    p.Line({42, 48}, {34, 10}, 11, Color(0.25f, 0.27f, 0.4f, 1));
    p.Line({58, 48}, {68, 12}, 11, Color(0.25f, 0.27f, 0.4f, 1));
    p.Ellipse(36, 8, 9, 5, kShoe);
    p.Ellipse(72, 10, 9, 5, kShoe);
    p.Box(32, 44, 68, 94, top, 10);
    // Gives four stripes, starting at 52, 64, 76 and 88; the last ends at 93, just inside the
    // top's edge at 94.
    for (float y = 52; y < 92; y += 12) p.Box(32, y, 68, y + 5, Color(0.92f, 0.92f, 0.9f, 1), 2);
    p.Ellipse(22, 86, 20, 22, Color(0.72f, 0.6f, 0.42f, 1));  // the sack
    p.Line({30, 104}, {44, 88}, 5, Color(0.55f, 0.45f, 0.3f, 1));
    p.Ellipse(52, 106, 17, 18, Color(0.96f, 0.8f, 0.66f, 1));
    // Painted after the head and before the eyes, so the eyes show on top of the mask.
    p.Box(34, 100, 70, 112, kInk, 4);  // the mask
    p.Ellipse(46, 106, 3, 3, Color::white());
    p.Ellipse(58, 106, 3, 3, Color::white());
    p.Box(36, 116, 68, 126, top, 6);  // the cap
    return p.ToSprite();
  });
}

}  // namespace content::puzzles::pictures
