/*
 * Checks the built-in primitive shapes and the upkeep a mesh does on its own data. One table row
 * per primitive drives a parameterised test that compares bounds, area, winding and normals with
 * the ideal shape. The remaining tests edit meshes by hand to cover normal recalculation, the
 * refusal of unfit arrays and the refresh of bounds. A TestWorld is created first in each test,
 * and its log supplies the error count.
 */
#include "engine/render/mesh/mesh.h"

#include <gtest/gtest.h>

#include "engine/render/mesh/primitives.h"
#include "tests/engine/core/math/math_test_support.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

using math_test::Near;

struct PrimitiveCase {
  const char* name;
  PrimitiveType type;
  Vector3 size;
  float area;         // surface area of the ideal shape
  bool closed;        // every face points away from the centre
  Vector3 facing;     // for the open ones: the one direction every face points
};

void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

// Areas follow from a radius of 0.5 and a height of 2: the cylinder has a side of 2 pi plus two
// caps of 0.25 pi, the capsule a sphere of pi plus a side of pi over its middle unit.
const PrimitiveCase kPrimitives[] = {
    {"Cube", PrimitiveType::Cube, {1, 1, 1}, 6.0f, true, {}},
    {"Sphere", PrimitiveType::Sphere, {1, 1, 1}, Mathf::PI, true, {}},
    {"Cylinder", PrimitiveType::Cylinder, {1, 2, 1}, 2.5f * Mathf::PI, true, {}},
    {"Capsule", PrimitiveType::Capsule, {1, 2, 1}, 2.0f * Mathf::PI, true, {}},
    {"Plane", PrimitiveType::Plane, {10, 0, 10}, 100.0f, false, Vector3::up()},
    {"Quad", PrimitiveType::Quad, {1, 1, 0}, 1.0f, false, Vector3::back()},
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, HasTheSizeAreaAndOutwardWindingOfItsShape) {
  TestWorld tw;
  const PrimitiveCase& c = GetParam();
  MeshPtr mesh = Primitives::Create(c.type);
  ASSERT_TRUE(mesh);
  EXPECT_TRUE(Near(mesh->bounds().center, Vector3::zero(), 1e-5f));
  EXPECT_TRUE(Near(mesh->bounds().size(), c.size, 1e-4f));
  ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
  ASSERT_EQ(mesh->uv().size(), mesh->vertices().size());

  const auto& v = mesh->vertices();
  const auto& n = mesh->normals();
  const auto& t = mesh->triangles();
  float area = 0;
  for (size_t i = 0; i < t.size(); i += 3) {
    // The cross product is as long as twice the triangle's area, and its direction shows the
    // winding, so one vector serves the area sum and both facing checks.
    const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    area += face.magnitude() * 0.5f;
    ASSERT_GT(face.magnitude(), 0) << "degenerate triangle " << i / 3;
    // The winding agrees with the stored normals...
    EXPECT_GT(Vector3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0) << "triangle " << i / 3;
    // ...and faces outwards.
    const Vector3 centroid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
    // A centroid can stand for the outward direction because the closed shapes are convex and
    // centred on the origin.
    const Vector3 out = c.closed ? centroid : c.facing;
    EXPECT_GT(Vector3::Dot(face, out), 0) << "triangle " << i / 3;
  }
  for (const Vector3& normal : n) EXPECT_NEAR(normal.magnitude(), 1.0f, 1e-4f);
  // Tessellation makes round shapes a little smaller than the ideal.
  EXPECT_NEAR(area, c.area, c.area * 0.02f);
}

INSTANTIATE_TEST_SUITE_P(All, PrimitiveTest, ::testing::ValuesIn(kPrimitives),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshTest, RecalculatedNormalsOfAFlatFacedMeshAreItsFaceNormals) {
  TestWorld tw;
  MeshPtr cube = Primitives::Cube({2, 4, 6});
  const std::vector<Vector3> built = cube->normals();
  // Emptied first so that the comparison can't pass on normals left over from building; the
  // expected ones were copied beforehand.
  cube->SetNormals({});
  cube->RecalculateNormals();
  ASSERT_EQ(cube->normals().size(), built.size());
  for (size_t i = 0; i < built.size(); ++i) EXPECT_TRUE(Near(cube->normals()[i], built[i], 1e-5f)) << i;
}

TEST(MeshTest, RefusesTrianglesThatDoNotFitAndTracksBounds) {
  TestWorld tw;
  Mesh mesh("tri");
  mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {2, 0, -1}});
  EXPECT_TRUE(Near(mesh.bounds().min(), {0, 0, -1}));
  EXPECT_TRUE(Near(mesh.bounds().max(), {2, 1, 0}));
  mesh.SetTriangles({0, 1, 2});
  EXPECT_EQ(mesh.triangleCount(), 1);

  // Index 3 is past the last of three vertices, and two indices don't make a triangle. Both calls
  // log an error and leave the earlier list in place.
  mesh.SetTriangles({0, 1, 3});
  mesh.SetTriangles({0, 1});
  EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(tw.log().Count(LogLevel::Error), 2);

  mesh.SetNormals({{0, 0, 1}});  // wrong length
  EXPECT_TRUE(mesh.normals().empty());
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});  // the triangle no longer fits
  EXPECT_EQ(mesh.triangleCount(), 0);
}

}  // namespace
}  // namespace engine::testing
