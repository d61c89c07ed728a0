/*
 * Checks materials, the world-space boxes renderers report, and the point lists of line and trail
 * renderers. The bounds tests place objects through their transforms and compare the box with one
 * worked out by hand, first for several renderer types and then for one mesh renderer through a
 * chain of changes. The line test works on the point list directly, while the trail test depends
 * on stepped frames, since points are recorded and dropped as time passes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/object/game_object.h"
#include "engine/render/material/material.h"
#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/renderer/line_renderer.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "engine/render/renderer/skinned_mesh_renderer.h"
#include "engine/render/renderer/sprite_renderer.h"
#include "engine/render/renderer/trail_renderer.h"
#include "tests/engine/core/math/math_test_support.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

using math_test::Near;

TEST(MaterialTest, NamedPropertiesAndSharedVersusOwnCopies) {
  TestWorld tw;
  auto lit = std::make_shared<Material>("lampOn");
  EXPECT_EQ(lit->color(), Color::white());
  auto face = std::make_shared<Texture>();
  lit->SetTexture("_AlbedoMap", face);
  lit->SetColor("_EmissionColor", Color::red());
  EXPECT_EQ(lit->GetTexture("_AlbedoMap"), face);
  // Reading a name that was never set is harmless: a texture comes back null and a colour comes
  // back clear.
  EXPECT_EQ(lit->GetTexture("_MainTex"), nullptr);
  EXPECT_EQ(lit->GetColor("_EmissionColor"), Color::red());
  EXPECT_EQ(lit->GetColor("_Missing"), Color::clear());
  EXPECT_TRUE(lit->HasProperty("_AlbedoMap"));
  // Through this interface SetColor takes no name and writes the "_Color" property.
  ColorProperty& animated = *lit;  // what tweens drive
  animated.SetColor(Color::green());
  EXPECT_EQ(lit->GetColor("_Color"), Color::green());

  MeshRenderer* a = Primitives::CreateObject(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
  MeshRenderer* b = Primitives::CreateObject(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
  a->SetSharedMaterial(lit);
  b->SetSharedMaterial(lit);
  lit->SetColor(Color::blue());
  EXPECT_EQ(b->sharedMaterial()->color(), Color::blue());  // shared
  // Asking for material() swaps the shared material for a copy, so the black reaches neither lit
  // nor b. From then on sharedMaterial() returns that same copy, with the suffix in its name.
  a->material()->SetColor(Color::black());                 // a's own copy from now on
  EXPECT_EQ(a->material(), a->sharedMaterial());
  EXPECT_EQ(lit->color(), Color::blue());
  EXPECT_EQ(a->sharedMaterial()->name(), "lampOn (Instance)");
}

TEST(RendererBoundsTest, EachRendererBoxesWhatItDraws) {
  TestWorld tw;
  // Mesh under a rotated, scaled transform: the box grows to hold every corner.
  GameObject* cube = Primitives::CreateObject(PrimitiveType::Cube);
  cube->transform()->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 45, 0));
  cube->transform()->SetLocalScale({2, 1, 2});
  // Half sizes are 1, 0.5 and 1 after scaling. Turned 45 degrees about y, a corner reaches cos 45
  // + sin 45 = 1.414 along x and z, while y stays at 0.5.
  const Bounds meshBox = cube->GetComponent<MeshRenderer>()->bounds();
  EXPECT_TRUE(Near(meshBox.center, {1, 2, 3}));
  EXPECT_TRUE(Near(meshBox.extents, {std::sqrt(2.0f), 0.5f, std::sqrt(2.0f)}, 1e-4f));

  // Sprite 200 x 100 px at 100 px per unit, pivot at its left-bottom corner; flipX mirrors it.
  auto sprite = std::make_shared<Sprite>();
  // This makes the sprite 2 x 1 units, from x = 10 to 12. The flip mirrors it about the pivot at x
  // = 10, so it then begins at 8.
  sprite->rect = {0, 0, 200, 100};
  sprite->pivot = {0, 0};
  auto* sr = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
  sr->transform()->SetPosition({10, 0, 0});
  sr->SetSprite(sprite);
  EXPECT_TRUE(Near(sr->bounds().min(), {10, 0, 0}));
  EXPECT_TRUE(Near(sr->bounds().max(), {12, 1, 0}));
  sr->SetFlipX(true);
  EXPECT_TRUE(Near(sr->bounds().min(), {8, 0, 0}));

  // Line in local space under a moved object, grown by half its width.
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->transform()->SetPosition({0, 5, 0});
  line->SetUseWorldSpace(false);
  line->SetPositions({{0, 0, 0}, {4, 0, 0}});
  // The half width of 0.25 is added on all three axes, even z, where the points themselves have no
  // extent.
  line->SetWidth(0.5f);
  EXPECT_TRUE(Near(line->bounds().min(), {-0.25f, 4.75f, -0.25f}));
  EXPECT_TRUE(Near(line->bounds().max(), {4.25f, 5.25f, 0.25f}));

  // Skinned mesh: local bounds follow the root bone, not the renderer's object.
  GameObject* bone = GameObject::Create("hips");
  bone->transform()->SetPosition({0, 0, 7});
  auto* skin = GameObject::Create("body")->AddComponent<SkinnedMeshRenderer>();
  skin->SetSharedMesh(Primitives::Cube());
  skin->SetRootBone(bone->transform());
  EXPECT_TRUE(Near(skin->bounds().center, {0, 0, 7}));
  EXPECT_TRUE(Near(skin->bounds().extents, {0.5f, 0.5f, 0.5f}));
}

// A mesh renderer keeps its box between reads; every change it depends on shows in the next read.
TEST(RendererBoundsTest, AMeshBoxFollowsEachChangeItDependsOn) {
  TestWorld tw;
  GameObject* holder = GameObject::Create("holder");
  GameObject* cube = Primitives::CreateObject(PrimitiveType::Cube);
  cube->transform()->SetParent(holder->transform());
  auto* renderer = cube->GetComponent<MeshRenderer>();
  auto* filter = cube->GetComponent<MeshFilter>();
  // This first read gives the renderer a box to keep, so the first change below already has to
  // replace an old one.
  EXPECT_TRUE(Near(renderer->bounds().center, {0, 0, 0}));

  struct Step {
    const char* what;
    std::function<void()> change;
    Vector3 center;
    Vector3 extents;
  };
  // The steps build on each other, so their order matters. The cube sits 3 from its parent, and
  // doubling the parent's scale makes that 6. The edited mesh box has its centre at y = 1 and half
  // size 1; scaled by 2 and raised by the parent's 2, that gives a centre at y = 4 and extents of
  // 2. Without a filter the box shrinks to a point at the object's position.
  const Step steps[] = {
      {"the object moves", [&] { cube->transform()->SetPosition({3, 0, 0}); }, {3, 0, 0}, {0.5f, 0.5f, 0.5f}},
      {"its parent moves", [&] { holder->transform()->SetPosition({0, 2, 0}); }, {3, 2, 0}, {0.5f, 0.5f, 0.5f}},
      {"its parent scales", [&] { holder->transform()->SetLocalScale({2, 2, 2}); }, {6, 2, 0}, {1, 1, 1}},
      {"the mesh is edited", [&] { filter->mesh()->SetBounds(Bounds({0, 1, 0}, {2, 2, 2})); }, {6, 4, 0}, {2, 2, 2}},
      {"another mesh is set", [&] { filter->SetSharedMesh(Primitives::Cube()); }, {6, 2, 0}, {1, 1, 1}},
      {"the filter is destroyed", [&] { Object::DestroyImmediate(filter); }, {6, 2, 0}, {0, 0, 0}},
  };
  for (const Step& step : steps) {
    step.change();
    EXPECT_TRUE(Near(renderer->bounds().center, step.center)) << step.what;
    EXPECT_TRUE(Near(renderer->bounds().extents, step.extents)) << step.what;
  }
}

TEST(LineRendererTest, PositionsByIndexAndCount) {
  TestWorld tw;
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  // Growing the count fills the new places with zero points; shrinking it later cuts points from
  // the end.
  line->SetPositionCount(3);
  line->SetPosition(2, {1, 2, 3});
  EXPECT_EQ(line->GetPosition(0), Vector3::zero());
  EXPECT_EQ(line->GetPosition(2), (Vector3{1, 2, 3}));
  line->SetPosition(3, {9, 9, 9});  // out of range: refused
  EXPECT_EQ(line->positionCount(), 3);
  EXPECT_EQ(tw.log().Count(LogLevel::Error), 1);
  line->SetPositionCount(1);
  EXPECT_EQ(line->positions(), (std::vector<Vector3>{{0, 0, 0}}));
}

TEST(TrailRendererTest, RecordsWhileEmittingAndForgetsOldPoints) {
  TestWorld tw;
  auto* trail = GameObject::Create("skid")->AddComponent<TrailRenderer>();
  trail->SetTime(0.09f);  // between five and six frames
  // Moving before each step gives every frame a new place to record, so four frames leave points
  // at x = 0, 1, 2 and 3.
  for (int i = 0; i < 4; ++i) {
    trail->transform()->SetPosition({static_cast<float>(i), 0, 0});
    tw.Step();
  }
  EXPECT_EQ(trail->positionCount(), 4);
  tw.Step(2);  // not moving: no new points
  EXPECT_EQ(trail->positionCount(), 4);
  trail->SetEmitting(false);
  // The jump to x = 10 would add a point if the trail were still emitting. Old points go on
  // expiring regardless: the one at x = 0 is dropped, while the one at x = 1 is five frames old
  // and stays.
  trail->transform()->SetPosition({10, 0, 0});
  tw.Step();
  EXPECT_EQ(trail->positionCount(), 3);  // the first point is six frames old now
  EXPECT_EQ(trail->GetPosition(0), (Vector3{1, 0, 0}));
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace engine::testing
