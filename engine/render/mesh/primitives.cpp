/*
 * Builds box, round and flat meshes from two generators: a flat grid, and a profile turned about
 * the y axis. Each shape fills a local Builder, whose Finish moves the lists out into a new Mesh,
 * so one Builder serves for one mesh. Both generators number their vertices from the current end
 * of the lists, which lets a shape join several pieces. Pieces share no vertices, so the edges
 * between them keep separate normals and look sharp.
 */
#include "engine/render/mesh/primitives.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/mathf.h"
#include "engine/core/object/game_object.h"
#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/renderer/mesh_renderer.h"

namespace engine {

namespace {

// Add grows vertices, normals and uv together, so one index addresses all three and their lengths
// pass the checks in Mesh.
struct Builder {
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;

  int Add(Vector3 p, Vector3 n, Vector2 t) {
    vertices.push_back(p);
    normals.push_back(n);
    uv.push_back(t);
    return static_cast<int>(vertices.size()) - 1;
  }
  void Triangle(int a, int b, int c) { triangles.insert(triangles.end(), {a, b, c}); }

  // A flat grid facing n, spanning +-halfU along u and +-halfV along v, with Cross(u, v) == -n
  // so that (-u-v, -u+v, +u+v) winds towards n.
  void Face(Vector3 centre, Vector3 n, Vector3 u, Vector3 v, float halfU, float halfV, int cells) {
    // Earlier pieces may already be in the lists, so indices count from here. A grid has cells + 1
    // points a side: 10 cells give 121 vertices and 200 triangles.
    const int first = static_cast<int>(vertices.size());
    for (int i = 0; i <= cells; ++i) {
      for (int j = 0; j <= cells; ++j) {
        const float fu = static_cast<float>(i) / cells, fv = static_cast<float>(j) / cells;
        // fu and fv serve as uv in 0..1 and are mapped to -1..1 for the position: fu = 0.25 lies
        // at -0.5 * halfU.
        Add(centre + u * ((fu * 2 - 1) * halfU) + v * ((fv * 2 - 1) * halfV), n, {fu, fv});
      }
    }
    auto at = [&](int i, int j) { return first + i * (cells + 1) + j; };
    for (int i = 0; i < cells; ++i) {
      for (int j = 0; j < cells; ++j) {
        Triangle(at(i, j), at(i, j + 1), at(i + 1, j + 1));
        Triangle(at(i, j), at(i + 1, j + 1), at(i + 1, j));
      }
    }
  }

  // A surface of revolution about y. The profile is a list of (radius, y) points with their
  // (radial, y) normals, walked so that the surface lies to the outside: upwards along an outer
  // wall, from the centre out on a bottom cap, from the rim in on a top cap.
  struct ProfilePoint {
    float r, y, nr, ny;
  };
  // Places a ring of vertices for each profile point and joins neighbouring rings. v goes from v0
  // to v1 by ring number, not by distance along the profile.
  void Revolve(const std::vector<ProfilePoint>& profile, int segments, float v0, float v1) {
    const int first = static_cast<int>(vertices.size());
    const int rows = static_cast<int>(profile.size());
    for (int k = 0; k < rows; ++k) {
      const ProfilePoint& p = profile[k];
      const float v = rows > 1 ? v0 + (v1 - v0) * k / (rows - 1) : v0;
      // The last column repeats the first one's position with u = 1 instead of 0. Without it the
      // final quad would run the texture backwards from nearly 1 to 0.
      for (int j = 0; j <= segments; ++j) {
        const float phi = 2 * Mathf::PI * j / segments;
        const float c = std::cos(phi), s = std::sin(phi);
        Add({p.r * c, p.y, p.r * s}, Vector3(p.nr * c, p.ny, p.nr * s).normalized(),
            {static_cast<float>(j) / segments, v});
      }
    }
    auto at = [&](int k, int j) { return first + k * (segments + 1) + j; };
    for (int k = 0; k + 1 < rows; ++k) {
      for (int j = 0; j < segments; ++j) {
        // a and d lie on ring k, b and c on the next, so a profile walked the other way would turn
        // the faces inwards.
        const int a = at(k, j), b = at(k + 1, j), c = at(k + 1, j + 1), d = at(k, j + 1);
        // A ring of radius 0 is a pole: one triangle per quad, the other would have no area.
        if (profile[k].r > 0) Triangle(a, c, d);
        if (profile[k + 1].r > 0) Triangle(a, b, c);
      }
    }
  }

  // The vertices go in first because Mesh checks the other lists against their count. That call
  // also sets the bounds.
  MeshPtr Finish(const char* name) {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
  }
};

// Cross(u, v) == -n for every face, see Builder::Face.
void AddFace(Builder& b, Vector3 centre, Vector3 n, Vector3 v, float halfU, float halfV, int cells) {
  // n and v must be perpendicular unit vectors. For n = right and v = up, u comes out as forward,
  // so halfU is then the extent along z.
  b.Face(centre, n, Vector3::Cross(n, v), v, halfU, halfV, cells);
}

}  // namespace

MeshPtr Primitives::Cube(Vector3 size) {
  // Each face has 4 vertices of its own, 24 in all, so a corner carries three different normals.
  Builder b;
  const Vector3 h = size * 0.5f;
  AddFace(b, {h.x, 0, 0}, Vector3::right(), Vector3::up(), h.z, h.y, 1);
  AddFace(b, {-h.x, 0, 0}, Vector3::left(), Vector3::up(), h.z, h.y, 1);
  AddFace(b, {0, h.y, 0}, Vector3::up(), Vector3::forward(), h.x, h.z, 1);
  AddFace(b, {0, -h.y, 0}, Vector3::down(), Vector3::forward(), h.x, h.z, 1);
  AddFace(b, {0, 0, h.z}, Vector3::forward(), Vector3::up(), h.x, h.y, 1);
  AddFace(b, {0, 0, -h.z}, Vector3::back(), Vector3::up(), h.x, h.y, 1);
  return b.Finish("Cube");
}

MeshPtr Primitives::Sphere(float radius, int segments, int rings) {
  // Fewer than 3 segments or 2 rings would enclose no volume.
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  Builder b;
  std::vector<Builder::ProfilePoint> profile;
  for (int k = 0; k <= rings; ++k) {
    const float theta = Mathf::PI * k / rings;  // 0 at the bottom pole
    // The poles get an exact 0, because the sine of a rounded PI may not be 0 and Revolve relies
    // on r > 0 to leave out empty triangles.
    const float r = k == 0 || k == rings ? 0.0f : std::sin(theta);
    const float y = -std::cos(theta);
    profile.push_back({r * radius, y * radius, r, y});
  }
  b.Revolve(profile, segments, 0, 1);
  return b.Finish("Sphere");
}

MeshPtr Primitives::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Builder b;
  const float h = height * 0.5f;
  // Caps and wall are revolved separately so that each rim has one ring with a vertical normal and
  // one with a radial normal. A cap keeps a single v throughout, 0 at the bottom and 1 at the top.
  b.Revolve({{0, -h, 0, -1}, {radius, -h, 0, -1}}, segments, 0, 0);
  b.Revolve({{radius, -h, 1, 0}, {radius, h, 1, 0}}, segments, 0, 1);
  b.Revolve({{radius, h, 0, 1}, {0, h, 0, 1}}, segments, 1, 1);
  return b.Finish("Cylinder");
}

MeshPtr Primitives::Capsule(float radius, float height, int segments, int capRings) {
  segments = std::max(segments, 3);
  capRings = std::max(capRings, 1);
  Builder b;
  // height includes the caps: radius 0.5 and height 2 give 0.5 here, with the poles at y = -1 and
  // 1. A height below twice the radius gives 0, which leaves a sphere.
  const float straight = std::max(0.0f, height * 0.5f - radius);  // half the cylindrical part
  std::vector<Builder::ProfilePoint> profile;
  for (int k = 0; k <= capRings; ++k) {  // bottom pole up to the equator
    const float theta = 0.5f * Mathf::PI * k / capRings;
    const float r = k == 0 ? 0.0f : std::sin(theta);
    const float y = -std::cos(theta);
    profile.push_back({r * radius, y * radius - straight, r, y});
  }
  // The equator is listed a second time, shifted up; the strip Revolve makes between the two equal
  // rings is the straight wall.
  for (int k = 0; k <= capRings; ++k) {  // equator up to the top pole
    const float theta = 0.5f * Mathf::PI * (1.0f + static_cast<float>(k) / capRings);
    const float r = k == capRings ? 0.0f : std::sin(theta);
    const float y = -std::cos(theta);
    profile.push_back({r * radius, y * radius + straight, r, y});
  }
  b.Revolve(profile, segments, 0, 1);
  return b.Finish("Capsule");
}

MeshPtr Primitives::Plane(float width, float depth, int subdivisions) {
  Builder b;
  AddFace(b, Vector3::zero(), Vector3::up(), Vector3::forward(), width * 0.5f, depth * 0.5f, std::max(subdivisions, 1));
  return b.Finish("Plane");
}

MeshPtr Primitives::Quad(float width, float height) {
  Builder b;
  AddFace(b, Vector3::zero(), Vector3::back(), Vector3::up(), width * 0.5f, height * 0.5f, 1);
  return b.Finish("Quad");
}

MeshPtr Primitives::Create(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Cube: return Cube();
    case PrimitiveType::Sphere: return Sphere();
    case PrimitiveType::Cylinder: return Cylinder();
    case PrimitiveType::Capsule: return Capsule();
    case PrimitiveType::Plane: return Plane();
    case PrimitiveType::Quad: return Quad();
  }
  return nullptr;
}

GameObject* Primitives::CreateObject(PrimitiveType type, std::string name, Transform* parent) {
  MeshPtr mesh = Create(type);
  // An empty name falls back to the mesh's own, such as "Cube".
  GameObject* go = GameObject::Create(name.empty() ? mesh->name() : std::move(name), parent);
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  go->AddComponent<MeshRenderer>();
  return go;
}

}  // namespace engine
