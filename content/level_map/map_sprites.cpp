/*
 * Paints the level map's pictures in code from discs, polygons and lines, and turns them into
 * sprites. LevelMapSprites runs Draw once and hands out the same set afterwards. Shapes are laid
 * over one another, so the order of calls decides what stays visible: in a ground the patches and
 * water come first, then the road, then the scenery. The road is sampled from the same PathX as
 * the buttons' curve, which is what puts the buttons on it.
 */
#include "content/level_map/map_sprites.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/ui/picture.h"

namespace content::level_map {

using engine::Color;
using engine::SpritePtr;
using engine::Vector2;
using ui::Picture;

namespace {

constexpr Color kWhite(1, 1, 1, 1);
constexpr Color kShadow(0, 0, 0, 0.28f);

// A level badge: a shadowed disc with a white rim in `fill`.
Picture Badge(Color fill, Color rim) {
  // Pixel y grows upwards, so the shadow, six pixels lower, shows beneath the disc. The fill's
  // radius of 50 over the rim's 58 leaves an eight-pixel ring.
  Picture p(128, 128);
  p.Disc({64, 60}, 58, kShadow);
  p.Disc({64, 66}, 58, rim);
  p.Disc({64, 66}, 50, fill);
  p.Disc({64, 80}, 34, Color(1, 1, 1, 0.16f));  // a soft highlight
  return p;
}

SpritePtr LockButton() {
  Picture p = Badge(Color(0.52f, 0.55f, 0.6f, 1), Color(0.82f, 0.84f, 0.87f, 1));
  // A small padlock under the number.
  p.Ring({64, 30}, 8, 4, Color(0.3f, 0.32f, 0.36f, 1));
  p.RoundedRect({52, 10}, {76, 28}, 3, Color(0.3f, 0.32f, 0.36f, 1));
  return p.ToSprite("level_lock");
}

SpritePtr CurrentButton() {
  Picture p(128, 128);
  p.Ring({64, 66}, 60, 6, Color(1, 0.93f, 0.35f, 0.9f));  // the glow of the level to play
  p.Disc({64, 60}, 54, kShadow);
  p.Disc({64, 66}, 54, kWhite);
  p.Disc({64, 66}, 46, Color(0.16f, 0.72f, 0.38f, 1));
  p.Disc({64, 80}, 30, Color(1, 1, 1, 0.18f));
  return p.ToSprite("level_current");
}

SpritePtr StarSprite(const std::string& name, Color fill, Color edge) {
  Picture p(64, 64);
  // The outline is the larger star showing round the smaller one; sitting a pixel lower, it looks
  // thicker beneath.
  p.Polygon(Picture::Star({32, 31}, 31, 14), edge);
  p.Polygon(Picture::Star({32, 32}, 25, 11), fill);
  return p.ToSprite(name);
}

SpritePtr AvatarPin() {
  // The picture has the same 8:11 proportions as the 56 by 77 units the map shows it at, so it is
  // not stretched.
  Picture p(128, 176);
  p.Polygon({{20, 92}, {108, 92}, {64, 2}}, Color(0.85f, 0.2f, 0.22f, 1));
  p.Disc({64, 112}, 60, Color(0.85f, 0.2f, 0.22f, 1));
  p.Disc({64, 112}, 52, kWhite);
  return p.ToSprite("avatar_pin");
}

SpritePtr AvatarFace() {
  Picture p(128, 128);
  const Color skin(1, 0.82f, 0.64f, 1), cap(0.15f, 0.45f, 0.9f, 1), dark(0.2f, 0.15f, 0.12f, 1);
  p.Disc({64, 60}, 50, skin);
  p.Polygon({{14, 70}, {114, 70}, {104, 100}, {84, 116}, {44, 116}, {24, 100}}, cap);  // the cap
  p.RoundedRect({60, 62}, {122, 76}, 6, cap);                                         // its peak
  p.Disc({46, 52}, 7, dark);
  p.Disc({82, 52}, 7, dark);
  p.Line({48, 30}, {80, 30}, 6, Color(0.75f, 0.3f, 0.3f, 1));
  return p.ToSprite("avatar_face");
}

// A white block, so that a panel using it shows its own tint.
SpritePtr Plain() { return Picture(4, 4, kWhite).ToSprite("plain"); }

// Grounds are drawn at half the canvas resolution.
constexpr float kGroundScale = 0.5f;

// A fixed pseudo-random stream, so that the pictures are the same on every run.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at least 0
    // and below 1.
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

 private:
  uint32_t state_;
};

struct Theme {
  Color ground, patch, pathEdge, path;
};

// Indexed by section from the bottom. Tree and Ground choose their scenery by the same index, so
// reordering the rows means changing those too.
constexpr Theme kThemes[kSections] = {
    {{0.45f, 0.74f, 0.35f, 1}, {0.53f, 0.8f, 0.4f, 1}, {0.55f, 0.4f, 0.22f, 1}, {0.93f, 0.82f, 0.58f, 1}},     // meadow
    {{0.93f, 0.82f, 0.56f, 1}, {0.97f, 0.88f, 0.66f, 1}, {0.7f, 0.55f, 0.32f, 1}, {0.99f, 0.95f, 0.84f, 1}},   // beach
    {{0.86f, 0.92f, 0.98f, 1}, {0.95f, 0.97f, 1, 1}, {0.48f, 0.6f, 0.75f, 1}, {0.72f, 0.84f, 0.95f, 1}},       // snow
    {{0.27f, 0.3f, 0.4f, 1}, {0.31f, 0.35f, 0.46f, 1}, {0.12f, 0.13f, 0.17f, 1}, {0.38f, 0.4f, 0.45f, 1}},     // town at night
};

// The path through section k in picture pixels, from below its bottom edge to above its top.
std::vector<Vector2> PathPixels(int k) {
  std::vector<Vector2> points;
  // The 101 points lie 10 canvas units apart in height, from -20 to 980, so the road's ends fall
  // outside the picture and do not show at the seams.
  for (int i = -2; i <= 98; ++i) {
    const float y = static_cast<float>(i) / 96.0f * kSectionSize.y;
    const float x = PathX(y + kSectionSize.y * static_cast<float>(k)) + kSectionSize.x / 2;
    points.emplace_back(x * kGroundScale, y * kGroundScale);
  }
  return points;
}

float DistanceToPath(const std::vector<Vector2>& path, Vector2 p) {
  // Measures to the sampled points, not to the segments between them; an empty path gives 1e9.
  float d = 1e9f;
  for (Vector2 q : path) d = std::fmin(d, Vector2::Distance(p, q));
  return d;
}

void Tree(Picture& p, Vector2 at, float size, int k) {
  switch (k) {
    case 0:  // a leafy tree
      p.Disc(at + Vector2(2, -3), size, kShadow);
      p.Disc(at, size, Color(0.2f, 0.52f, 0.24f, 1));
      p.Disc(at + Vector2(-size * 0.3f, size * 0.3f), size * 0.45f, Color(0.32f, 0.64f, 0.3f, 1));
      break;
    case 1:  // a palm
      p.Line(at, at + Vector2(size * 0.2f, size * 1.4f), size * 0.25f, Color(0.55f, 0.38f, 0.2f, 1));
      p.Polygon(Picture::Star(at + Vector2(size * 0.2f, size * 1.4f), size, size * 0.3f), Color(0.25f, 0.6f, 0.28f, 1));
      break;
    case 2:  // a fir in the snow
      p.Polygon({at + Vector2(-size, -size), at + Vector2(size, -size), at + Vector2(0, size * 1.2f)}, Color(0.16f, 0.42f, 0.32f, 1));
      p.Polygon({at + Vector2(-size * 0.5f, size * 0.2f), at + Vector2(size * 0.5f, size * 0.2f), at + Vector2(0, size * 1.1f)},
                Color(0.97f, 0.98f, 1, 1));
      break;
    default: {  // a house with lit windows
      const Color walls[] = {{0.45f, 0.32f, 0.42f, 1}, {0.32f, 0.42f, 0.55f, 1}, {0.5f, 0.4f, 0.3f, 1}};
      // The position picks the colour: at (100, 51) the sum 151 gives index 1. The sum must not be
      // negative, and Ground keeps both coordinates at 14 or more.
      const Color wall = walls[static_cast<int>(at.x + at.y) % 3];
      p.RoundedRect(at - Vector2(size, size), at + Vector2(size, size * 1.2f), 2, wall);
      for (float wy = -size * 0.6f; wy < size; wy += size * 0.6f) {
        for (float wx = -size * 0.55f; wx < size * 0.7f; wx += size * 0.55f) {
          p.RoundedRect(at + Vector2(wx - 2, wy - 2), at + Vector2(wx + 2, wy + 2), 1, Color(1, 0.86f, 0.4f, 1));
        }
      }
    }
  }
}

SpritePtr Ground(int k) {
  const Theme& theme = kThemes[k];
  Picture p(static_cast<int>(kSectionSize.x * kGroundScale), static_cast<int>(kSectionSize.y * kGroundScale), theme.ground);
  // Patches and trees share this stream, so an extra draw among the patches moves the trees; the
  // wavy edge has a stream of its own.
  Scatter scatter(static_cast<uint32_t>(k) + 7);
  for (int i = 0; i < 28; ++i) {
    p.Disc({scatter.Range(0, 270), scatter.Range(0, 480)}, scatter.Range(10, 34), theme.patch);
  }
  if (k == 1) p.Disc({270, 120}, 70, Color(0.3f, 0.62f, 0.85f, 1));  // a bay
  if (k == 2) p.Disc({40, 300}, 30, Color(0.7f, 0.86f, 0.95f, 1));  // a frozen pond
  if (k == 0) p.Disc({235, 380}, 26, Color(0.35f, 0.6f, 0.9f, 1));  // a pond
  if (k > 0) {
    // The section below reaches in with a wavy edge.
    Scatter edge(static_cast<uint32_t>(k) + 31);
    // Centres are 16 apart and radii at least 9, so neighbouring discs overlap into one edge.
    for (float x = 0; x <= 270; x += 16) p.Disc({x, edge.Range(-4, 2)}, edge.Range(9, 15), kThemes[k - 1].ground);
  }
  const std::vector<Vector2> path = PathPixels(k);
  // At half scale the edge is 20 pixels wide and the road over it 15, which leaves 2.5 showing on
  // either side.
  p.Polyline(path, 40 * kGroundScale, theme.pathEdge);
  p.Polyline(path, 30 * kGroundScale, theme.path);
  if (k == 3) {
    // Drawing one segment in four makes the dashes of a centre line.
    for (size_t i = 0; i + 1 < path.size(); i += 4) p.Line(path[i], path[i + 1], 2, Color(0.95f, 0.95f, 0.85f, 1));
  }
  std::vector<Vector2> placed;
  // Tries are capped at 160, so the loop ends even when 16 trees do not fit.
  for (int i = 0; i < 160 && placed.size() < 16; ++i) {
    const Vector2 at(scatter.Range(14, 256), scatter.Range(14, 466));
    // The limit is 28 + 12 = 40 pixels, or 80 canvas units, from the road's middle.
    if (DistanceToPath(path, at) < 56 * kGroundScale + 12) continue;
    bool crowded = false;
    for (Vector2 other : placed) crowded = crowded || Vector2::Distance(other, at) < 34;
    if (crowded) continue;
    placed.push_back(at);
    Tree(p, at, scatter.Range(9, 14), k);
  }
  return p.ToSprite("ground_" + std::to_string(k));
}

MapSprites Draw() {
  MapSprites s;
  s.unlockButton = Badge(Color(0.98f, 0.6f, 0.15f, 1), kWhite).ToSprite("level_unlock");
  s.lockButton = LockButton();
  s.currentButton = CurrentButton();
  s.starUnlock = StarSprite("star_on", Color(1, 0.85f, 0.2f, 1), Color(0.8f, 0.45f, 0.08f, 1));
  s.starLock = StarSprite("star_off", Color(0.42f, 0.44f, 0.5f, 1), Color(0.25f, 0.26f, 0.3f, 0.9f));
  s.avatarPin = AvatarPin();
  s.avatarFace = AvatarFace();
  s.plain = Plain();
  for (int k = 0; k < kSections; ++k) s.grounds[static_cast<size_t>(k)] = Ground(k);
  return s;
}

}  // namespace

// The first call pays for the drawing; later ones, such as those made for each level button, get
// the same sprites by a reference that stays valid.
const MapSprites& LevelMapSprites() {
  static const MapSprites sprites = Draw();  // content, drawn once and never changed
  return sprites;
}

}  // namespace content::level_map
