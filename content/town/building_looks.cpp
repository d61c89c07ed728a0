/*
 * Makes the meshes and the paints of the three building shapes. A builder stacks boxes, gables,
 * windows and doors in one Geometry, where Face appends corners, normals, uv and triangles in
 * step. HouseMesh picks the builder, lays the result down if asked and moves the arrays into a
 * Mesh. PaintMaterial makes a one-row texture with a texel per Part, and the uv written by Face
 * point into it, so one mesh can wear different paints. The two sides agree only through the order
 * of Part.
 */
#include "content/town/building_looks.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets/sprite.h"
#include "engine/core/math/quaternion.h"

namespace content::town {

using namespace engine;

namespace {

// The palette's texels, in this order.
enum class Part { Wall, Roof, Window, Door, Trim, Chimney, Accent, Base, Count };
// Count stands last, so it equals the number of parts before it, 8, which is also the width of the
// palette texture.
constexpr int kTexels = static_cast<int>(Part::Count);

// The uv is the centre of a texel, where filtering mixes in nothing of its neighbours. Door is 3,
// so its u is 3.5 / 8 = 0.4375; v is the middle of the single row.
Vector2 Texel(Part part) { return {(static_cast<float>(part) + 0.5f) / kTexels, 0.5f}; }

// Flat-shaded geometry: every face has vertices of its own.
struct Geometry {
  // These three grow together, one entry per vertex, and the triangles index all of them alike.
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  // A planar polygon of 3 or 4 corners facing n, in either winding.
  void Face(std::vector<Vector3> corners, Vector3 n, Part part) {
    // The cross product of two edges shows which way the corners wind. If it points against n they
    // are reversed, so callers may list them either way round. The top of a Box, for one, is
    // listed with a cross product pointing down and gets turned.
    if (Vector3::Dot(Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]), n) < 0) {
      std::reverse(corners.begin(), corners.end());
    }
    // Taken before the corners are appended, so it is the index of this face's first vertex.
    const int first = static_cast<int>(vertices.size());
    for (const Vector3& c : corners) {
      vertices.push_back(c);
      normals.push_back(n);
      uv.push_back(Texel(part));
    }
    // A fan around the first corner: with first at 8, a quad gives 8, 9, 10 and 8, 10, 11, and a
    // triangle gives just one. This fills convex polygons only.
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) triangles.insert(triangles.end(), {first, first + i, first + i + 1});
  }

  // A box from `min` to `max`, without its bottom (it stands on something).
  void Box(Vector3 min, Vector3 max, Part part) {
    const Vector3 a = min, b = max;
    Face({{a.x, b.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}}, Vector3::up(), part);
    Face({{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z}}, Vector3::back(), part);
    Face({{a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}}, Vector3::forward(), part);
    Face({{a.x, a.y, a.z}, {a.x, a.y, b.z}, {a.x, b.y, b.z}, {a.x, b.y, a.z}}, Vector3::left(), part);
    Face({{b.x, a.y, a.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {b.x, b.y, a.z}}, Vector3::right(), part);
  }

  // A gable roof over x in [x0, x1], z in [z0, z1], eaves at y, ridge `height` above, along z.
  void Gable(float x0, float x1, float z0, float z1, float y, float height, Part part) {
    const float mid = (x0 + x1) / 2, top = y + height;
    // Each slope's normal is its run and rise swapped, with one sign turned. A roof 7 wide and 3.2
    // high gives (-3.2, 3.5, 0) on the left before normalizing.
    const Vector3 leftN = Vector3::Normalize({-height, (x1 - x0) / 2, 0});
    const Vector3 rightN = Vector3::Normalize({height, (x1 - x0) / 2, 0});
    Face({{x0, y, z0}, {x0, y, z1}, {mid, top, z1}, {mid, top, z0}}, leftN, part);
    Face({{x1, y, z0}, {x1, y, z1}, {mid, top, z1}, {mid, top, z0}}, rightN, part);
    // The triangular ends take the trim colour whatever `part` the slopes have.
    Face({{x0, y, z0}, {x1, y, z0}, {mid, top, z0}}, Vector3::back(), Part::Trim);
    Face({{x0, y, z1}, {x1, y, z1}, {mid, top, z1}}, Vector3::forward(), Part::Trim);
  }

  // Windows on the front (-z) face of a body at z, in rows and columns centred on cx.
  void FrontWindows(float cx, float z, const std::vector<float>& xs, const std::vector<float>& ys, float size) {
    // The ys are the bottom edges of the panes, while the xs are their centres, counted from cx. A
    // pane stands 0.12 out from the wall, so the two surfaces don't coincide.
    for (float y : ys) {
      for (float x : xs) Box({cx + x - size / 2, y, z - 0.12f}, {cx + x + size / 2, y + size, z}, Part::Window);
    }
  }
  // Windows on a side face at x (facing `outward`, +1 or -1).
  void SideWindows(float x, float outward, const std::vector<float>& zs, const std::vector<float>& ys, float size) {
    // Orders the two x values so that the box's min stays below its max: the wall at 3 gives 3 to
    // 3.12, the wall at -3 gives -3.12 to -3.
    const float x0 = outward > 0 ? x : x - 0.12f, x1 = outward > 0 ? x + 0.12f : x;
    for (float y : ys) {
      for (float z : zs) Box({x0, y, z - size / 2}, {x1, y + size, z + size / 2}, Part::Window);
    }
  }
  // `base` is the height of the doorstep. The awning hangs 0.2 above the door, 0.4 wider on either
  // side and 0.9 deep: a door 2.2 high on a base of 0.4 ends at 2.6 and its awning spans 2.8 to
  // 3.05.
  void Door(float cx, float z, float width, float height, float base) {
    Box({cx - width / 2, base, z - 0.12f}, {cx + width / 2, base + height, z}, Part::Door);
    Box({cx - width / 2 - 0.4f, base + height + 0.2f, z - 0.9f}, {cx + width / 2 + 0.4f, base + height + 0.45f, z},
        Part::Accent);
  }
};

void BuildHouse(Geometry& g) {
  g.Box({-3.6f, 0, -3.6f}, {3.6f, 0.4f, 3.6f}, Part::Base);
  // The walls start at 0.4, the top of the base, and the door is given the same height to stand
  // on.
  g.Box({-3, 0.4f, -3}, {3, 4.4f, 3}, Part::Wall);
  g.Box({-3.3f, 4.4f, -3.3f}, {3.3f, 4.9f, 3.3f}, Part::Roof);
  g.Door(0, -3, 1.4f, 2.2f, 0.4f);
  g.FrontWindows(0, -3, {-1.9f, 1.9f}, {1.6f}, 1.2f);
  g.SideWindows(3, 1, {0}, {1.6f}, 1.2f);
  g.SideWindows(-3, -1, {0}, {1.6f}, 1.2f);
}

void BuildTall(Geometry& g) {
  g.Box({-3.6f, 0, -3.6f}, {3.6f, 0.4f, 3.6f}, Part::Base);
  g.Box({-3, 0.4f, -3}, {3, 6.9f, 3}, Part::Wall);
  // The band reaches 0.15 past the walls, or it would be buried in them.
  g.Box({-3.15f, 3.5f, -3.15f}, {3.15f, 3.75f, 3.15f}, Part::Trim);
  g.Gable(-3.5f, 3.5f, -3.5f, 3.5f, 6.9f, 3.2f, Part::Roof);
  // The chimney starts at 7.5, below the roof slope over its whole width (about 8.1 at its outer
  // edge), so its open bottom stays hidden. Its top, 10.2, just clears the ridge at 10.1.
  g.Box({1.3f, 7.5f, 0.8f}, {2.2f, 10.2f, 1.7f}, Part::Chimney);
  g.Door(0, -3, 1.5f, 2.4f, 0.4f);
  g.FrontWindows(0, -3, {-1.9f, 1.9f}, {1.5f}, 1.1f);
  g.FrontWindows(0, -3, {-1.9f, 0, 1.9f}, {4.6f}, 1.1f);
  g.SideWindows(3, 1, {-1.2f, 1.2f}, {1.5f, 4.6f}, 1.1f);
  g.SideWindows(-3, -1, {-1.2f, 1.2f}, {1.5f, 4.6f}, 1.1f);
}

void BuildWinged(Geometry& g) {
  g.Box({-5.8f, 0, -4}, {5.8f, 0.4f, 4}, Part::Base);
  // The main hall on the left, the wing on the right.
  const float cx = -1.6f;
  g.Box({cx - 3.6f, 0.4f, -3.4f}, {cx + 3.6f, 8.6f, 3.4f}, Part::Wall);
  g.Box({cx - 3.75f, 4.4f, -3.55f}, {cx + 3.75f, 4.65f, 3.55f}, Part::Trim);
  g.Gable(cx - 4.1f, cx + 4.1f, -3.9f, 3.9f, 8.6f, 3.6f, Part::Roof);
  g.Box({cx - 2.6f, 9.2f, 0.6f}, {cx - 1.6f, 12.4f, 1.6f}, Part::Chimney);
  g.Door(cx, -3.4f, 1.8f, 2.6f, 0.4f);
  g.FrontWindows(cx, -3.4f, {-2.3f, 2.3f}, {1.6f}, 1.2f);
  g.FrontWindows(cx, -3.4f, {-2.3f, 0, 2.3f}, {5.5f}, 1.2f);
  // The hall has side windows on the left only, because the wing is built against its right wall.
  g.SideWindows(cx - 3.6f, -1, {-1.5f, 1.5f}, {1.6f, 5.5f}, 1.2f);
  // The wing begins exactly at the hall's right wall, 2.0, and ends at 5.4, so its front windows
  // centre on 3.7.
  const float wx0 = cx + 3.6f, wx1 = 5.4f;
  g.Box({wx0, 0.4f, -2.6f}, {wx1, 5.2f, 2.6f}, Part::Wall);
  g.Box({wx0, 5.2f, -2.9f}, {wx1 + 0.3f, 5.7f, 2.9f}, Part::Roof);
  g.FrontWindows((wx0 + wx1) / 2, -2.6f, {-0.8f, 0.8f}, {1.4f, 3.3f}, 1.0f);
  g.SideWindows(wx1, 1, {-1.1f, 1.1f}, {1.4f, 3.3f}, 1.0f);
}

}  // namespace

MeshPtr HouseMesh(HouseShape shape, bool lying) {
  Geometry g;
  switch (shape) {
    case HouseShape::House: BuildHouse(g); break;
    case HouseShape::Tall: BuildTall(g); break;
    case HouseShape::Winged: BuildWinged(g); break;
  }
  if (lying) {
    // Applies the inverse of the -90 degree turn in advance, so the block's own rotation cancels
    // it. Normals turn along with the vertices to keep the lighting right, and a rotation leaves
    // the winding as it was.
    const Quaternion lay = Quaternion::Inverse(Quaternion::Euler(-90, 0, 0));
    for (Vector3& v : g.vertices) v = lay * v;
    for (Vector3& n : g.normals) n = lay * n;
  }
  // The name carries shape number and pose: a lying Tall is "House2Lying".
  auto mesh = std::make_shared<Mesh>(std::string("House") + std::to_string(static_cast<int>(shape)) + (lying ? "Lying" : ""));
  mesh->SetVertices(std::move(g.vertices));
  mesh->SetNormals(std::move(g.normals));
  mesh->SetUV(std::move(g.uv));
  mesh->SetTriangles(std::move(g.triangles));
  return mesh;
}

MaterialPtr PaintMaterial(const std::string& name, const Palette& palette) {
  auto texture = std::make_shared<Texture>();
  texture->name = name;
  texture->width = kTexels;
  texture->height = 1;
  // Must list the colours in the order of Part, since a part finds its colour by position alone.
  const std::array<Color, kTexels> colours{palette.wall, palette.roof,    palette.window, palette.door,
                                           palette.trim, palette.chimney, palette.accent, palette.base};
  for (const Color& c : colours) {
    // Alpha is written as 1, whatever the palette's colours hold.
    for (float channel : {c.r, c.g, c.b, 1.0f}) {
      // Adding 0.5 rounds to the nearest byte instead of cutting down: 0.58 becomes 148, not 147.
      texture->rgba.push_back(static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f));
    }
  }
  auto material = std::make_shared<Material>(name);
  material->SetMainTexture(std::move(texture));
  return material;
}

}  // namespace content::town
