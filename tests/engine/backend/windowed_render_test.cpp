#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>

#include "engine/backend/windowed/demo_scene.h"
#include "engine/backend/windowed/frame_renderer.h"
#include "engine/backend/windowed/gl_program.h"
#include "engine/backend/windowed/gl_window.h"
#include "engine/backend/windowed/mesh_cache.h"
#include "engine/backend/windowed/png_file.h"
#include "engine/backend/windowed/scene_collector.h"
#include "engine/backend/windowed/shader_sources.h"
#include "engine/backend/windowed/shadow_map.h"
#include "engine/core/object/game_object.h"
#include "engine/render/camera/camera.h"
#include "engine/render/light/light.h"
#include "engine/render/material/material.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/rect/rect_transform.h"
#include "engine/ui/ui_objects.h"
#include "tests/harness/render_test_support.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

class WindowedRenderTest : public OffscreenRenderTest {
 protected:
  RgbaImage Render(TestWorld& tw) { return OffscreenRenderTest::Render(tw.world()); }
};

// Same hue and saturation as the material colour: lighting only scales a lit colour.
void ExpectShadeOf(Pixel p, Color material, const char* what) {
  float h = 0, s = 0, v = 0, mh = 0, ms = 0, mv = 0;
  Color::RGBToHSV(Color(p.r / 255.0f, p.g / 255.0f, p.b / 255.0f), h, s, v);
  Color::RGBToHSV(material, mh, ms, mv);
  const float hueGap = std::min(std::fabs(h - mh), 1.0f - std::fabs(h - mh)) * 360.0f;
  EXPECT_LT(hueGap, 8.0f) << what << " pixel " << p.r << "," << p.g << "," << p.b;
  EXPECT_NEAR(s, ms, 0.15f) << what;
  EXPECT_GT(v, 0.25f) << what;
}

TEST_F(WindowedRenderTest, DemoSceneShowsTheBoxAndGroundInTheirMaterialColours) {
  TestWorld tw;
  tw->screen().width = 320;
  tw->screen().height = 480;
  LoadDemoScene(tw.world());
  tw.Step(3);
  const RgbaImage image = Render(tw);
  ASSERT_EQ(image.width, 320);
  ASSERT_EQ(image.height, 480);

  // Not blank and not one colour: a real picture has a great many distinct colours.
  std::set<uint32_t> colours;
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    colours.insert(uint32_t(image.pixels[i]) << 16 | uint32_t(image.pixels[i + 1]) << 8 | image.pixels[i + 2]);
  }
  EXPECT_GT(colours.size(), 200u);

  // The box's colour is where the camera puts the box, the ground's where it puts the ground.
  Camera* camera = Camera::main();
  ASSERT_NE(camera, nullptr);
  const Vector3 box = camera->WorldToScreenPoint(GameObject::Find("Box")->transform()->position());
  ExpectShadeOf(PixelAt(image, static_cast<int>(box.x), static_cast<int>(box.y)), kDemoBoxColor, "box");
  const Vector3 ground = camera->WorldToScreenPoint({1.5f, 0, -3.5f});
  ExpectShadeOf(PixelAt(image, static_cast<int>(ground.x), static_cast<int>(ground.y)), kDemoGroundColor, "ground");

  // What is written to the PNG is exactly the frame.
  const auto path = std::filesystem::temp_directory_path() / "ks_windowed_render_test.png";
  std::string error;
  ASSERT_TRUE(WritePng(path, image, &error)) << error;
  RgbaImage back;
  ASSERT_TRUE(ReadPng(path, back, &error)) << error;
  std::filesystem::remove(path);
  ASSERT_EQ(back.width, image.width);
  ASSERT_EQ(back.height, image.height);
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    ASSERT_EQ(back.pixels[i], image.pixels[i]);
    ASSERT_EQ(back.pixels[i + 1], image.pixels[i + 1]);
    ASSERT_EQ(back.pixels[i + 2], image.pixels[i + 2]);
  }
}

// A run that draws straight into the window's back buffer shows the frame a screenshot reads.
TEST_F(WindowedRenderTest, AFrameDrawnIntoTheWindowIsTheOffScreenFrame) {
  TestWorld tw;
  const WindowSettings window;  // the harness window's size
  tw->screen().width = window.width;
  tw->screen().height = window.height;
  LoadDemoScene(tw.world());
  tw.Step(3);
  const RgbaImage offScreen = Render(tw);
  RenderSettings settings;
  settings.intoWindow = true;
  FrameRenderer intoWindow(settings);
  ASSERT_TRUE(intoWindow.ok()) << intoWindow.error();
  intoWindow.Render(tw.world());
  const RgbaImage shown{intoWindow.width(), intoWindow.height(), intoWindow.ReadPixels()};
  ASSERT_EQ(shown.width, offScreen.width);
  ASSERT_EQ(shown.height, offScreen.height);
  // The window's colour format may round a channel a step or two apart from the target's.
  int largestGap = 0;
  size_t differ = 0;
  for (size_t i = 0; i < shown.pixels.size(); i += 4) {
    int gap = 0;
    for (size_t c = 0; c < 3; ++c) gap = std::max(gap, std::abs(shown.pixels[i + c] - offScreen.pixels[i + c]));
    largestGap = std::max(largestGap, gap);
    differ += gap > 0;
  }
  EXPECT_LE(largestGap, 8);
  EXPECT_LT(differ, shown.pixels.size() / 4 / 1000) << "at most one pixel in a thousand differs at all";
}

// Every primitive is a mesh of its own; equal small ones share one GPU copy, so they draw as
// instances of one vertex array.
TEST_F(WindowedRenderTest, EqualMeshesShareOneCopyUntilOneIsEdited) {
  MeshCache cache;
  const MeshPtr a = Primitives::Cube(), b = Primitives::Cube(), sphere = Primitives::Sphere();
  const GLuint shared = cache.Get(a).vao;
  EXPECT_NE(shared, 0u);
  EXPECT_EQ(cache.Get(b).vao, shared);
  EXPECT_NE(cache.Get(sphere).vao, shared);

  std::vector<Vector3> moved = b->vertices();
  for (Vector3& v : moved) v = v * 2.0f;
  b->SetVertices(moved);
  const MeshCache::Entry edited = cache.Get(b);
  EXPECT_NE(edited.vao, shared);
  EXPECT_EQ(edited.indexCount, static_cast<GLsizei>(b->triangles().size()));
  EXPECT_EQ(cache.Get(a).vao, shared) << "the other cube keeps its copy";

  // Large meshes keep one copy each.
  const auto big = [] {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> vertices(6000);
    std::vector<int> triangles;
    for (size_t i = 0; i < vertices.size(); ++i)
      vertices[i] = {static_cast<float>(i % 100), static_cast<float>(i / 100), 0};
    for (int i = 0; i + 2 < 6000; i += 3) triangles.insert(triangles.end(), {i, i + 1, i + 2});
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
  };
  const MeshPtr big1 = big(), big2 = big();
  EXPECT_NE(cache.Get(big1).vao, cache.Get(big2).vao);
}

// Cubes of one mesh drawn as instances keep their own colours, a mirrored one included.
TEST_F(WindowedRenderTest, InstancedCubesKeepTheirOwnColours) {
  TestWorld tw;
  tw->screen().width = 400;
  tw->screen().height = 200;
  GameObject* cameraObject = GameObject::Create("Camera");
  Camera* camera = cameraObject->AddComponent<Camera>();
  cameraObject->transform()->SetPosition({0, 0, -10});
  GameObject* sun = GameObject::Create("Sun");
  sun->AddComponent<Light>()->SetType(LightType::Directional);
  sun->transform()->SetRotation(Quaternion::Euler(30, 20, 0));
  const Color colours[] = {Color::red(), Color::green(), Color::blue()};
  const Vector3 scales[] = {{1, 1, 1}, {-1, 1, 1}, {1.5f, 0.7f, 1}};
  GameObject* cubes[3];
  for (int i = 0; i < 3; ++i) {
    cubes[i] = Primitives::CreateObject(PrimitiveType::Cube, "Cube");
    cubes[i]->transform()->SetPosition({-3.0f + 3.0f * static_cast<float>(i), 0, 0});
    cubes[i]->transform()->SetLocalScale(scales[i]);
    auto material = std::make_shared<Material>("Tint");
    material->SetColor(colours[i]);
    cubes[i]->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
  }
  tw.Step(2);
  const RgbaImage image = Render(tw);
  for (int i = 0; i < 3; ++i) {
    const Vector3 at = camera->WorldToScreenPoint(cubes[i]->transform()->position());
    ExpectShadeOf(PixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y)), colours[i], "cube");
  }
}

// The shadow map follows the view: about a texel per pixel of its longer side.
TEST(ShadowMapSizeTest, FollowsTheViewsLongerSideWithinItsBounds) {
  struct Case {
    int width, height, largest, expected;
  };
  for (const Case& c : {Case{540, 960, 2048, 1024}, Case{1280, 720, 2048, 1280}, Case{1080, 1920, 2048, 2048},
                        Case{3840, 2160, 2048, 2048}, Case{100, 80, 2048, 512}, Case{1280, 720, 256, 512}}) {
    EXPECT_EQ(ShadowMap::SizeFor(c.width, c.height, c.largest), c.expected) << c.width << "x" << c.height;
  }
}

// A 200x200 screen over a square ground, seen from 12 above at `pitch` degrees, under a sun
// casting hard shadows at full strength.
struct ShadowScene {
  Camera* camera;
  Light* light;
};
ShadowScene MakeShadowScene(TestWorld& tw, float pitch, Vector3 sunAngles, float groundSize) {
  tw->screen().width = 200;
  tw->screen().height = 200;
  GameObject* cameraObject = GameObject::Create("Camera");
  Camera* camera = cameraObject->AddComponent<Camera>();
  cameraObject->transform()->SetPosition({0, 12, 0});
  cameraObject->transform()->SetRotation(Quaternion::Euler(pitch, 0, 0));
  GameObject* sun = GameObject::Create("Sun");
  auto* light = sun->AddComponent<Light>();
  light->SetType(LightType::Directional);
  light->SetShadows(LightShadows::Hard);
  light->SetShadowStrength(1);
  sun->transform()->SetRotation(Quaternion::Euler(sunAngles.x, sunAngles.y, sunAngles.z));
  GameObject* ground = Primitives::CreateObject(PrimitiveType::Cube, "Ground");
  ground->transform()->SetLocalScale({groundSize, 0.2f, groundSize});
  ground->transform()->SetPosition({0, -0.1f, 0});
  return {camera, light};
}

// The shadow map keeps its depth while nothing in it moves; a moved caster's shadow moves with it,
// whether it stood still before (its depth is drawn again) or was moving already (drawn over a copy
// of the casters that stand still), and the casters that stand still keep theirs.
TEST_F(WindowedRenderTest, AShadowFollowsItsCasterAcrossFrames) {
  TestWorld tw;
  Camera* camera = MakeShadowScene(tw, 90, {90, 0, 0}, 20).camera;
  GameObject* box = Primitives::CreateObject(PrimitiveType::Cube, "Box");
  box->transform()->SetPosition({-2.5f, 3, 0});
  GameObject* still = Primitives::CreateObject(PrimitiveType::Cube, "Still");
  still->transform()->SetPosition({0, 3, 3});
  const auto brightness = [&](const RgbaImage& image, Vector3 groundPoint) {
    const Vector3 at = camera->WorldToScreenPoint(groundPoint);
    const Pixel p = PixelAt(image, static_cast<int>(at.x), static_cast<int>(at.y));
    return p.r + p.g + p.b;
  };
  const Vector3 left{-2.5f, 0, 0}, right{2.5f, 0, 0}, under{0, 0, 3}, lit{0, 0, -3};
  const auto shaded = [&](const RgbaImage& image, Vector3 point) {
    return brightness(image, point) < brightness(image, lit) * 0.8;
  };
  tw.Step(1);
  RgbaImage image = Render(tw);
  Render(tw);  // a frame that keeps the depth
  image = Render(tw);
  EXPECT_TRUE(shaded(image, left)) << "the box shades the ground under it";
  EXPECT_FALSE(shaded(image, right));
  EXPECT_TRUE(shaded(image, under));

  for (Vector3 to : {Vector3{2.5f, 3, 0}, Vector3{-2.5f, 3, 0}, Vector3{2.5f, 3, 0}}) {
    box->transform()->SetPosition(to);
    tw.Step(1);
    image = Render(tw);
    const bool atRight = to.x > 0;
    EXPECT_EQ(shaded(image, right), atRight) << "the shadow moved with the box to x " << to.x;
    EXPECT_EQ(shaded(image, left), !atRight) << "to x " << to.x;
    EXPECT_TRUE(shaded(image, under)) << "the still box keeps its shadow, box at x " << to.x;
  }

  still->transform()->SetPosition({30, 3, 0});
  tw.Step(1);
  image = Render(tw);
  EXPECT_FALSE(shaded(image, under)) << "a caster that stood still and moved away leaves no shadow";
  EXPECT_TRUE(shaded(image, right));
}

// The light's view is a box with room around what the camera sees: it stays put while the
// camera moves a little (the casters that stand still keep their depth), and moves with it once
// the view leaves the box or the light turns.
TEST_F(WindowedRenderTest, TheLightViewStaysPutWhileTheCameraMovesInsideItsBox) {
  TestWorld tw;
  const ShadowScene made = MakeShadowScene(tw, 60, {50, 30, 0}, 200);
  Camera* camera = made.camera;
  Light* light = made.light;
  Transform* cameraObject = camera->transform();
  Transform* sun = light->transform();
  Primitives::CreateObject(PrimitiveType::Cube, "Box")->transform()->SetPosition({0, 1, 5});
  tw.Step(1);

  ShadowMap shadows(512);
  MeshCache meshes;
  const GlProgram depth(kDepthVertexShader, kDepthFragmentShader);
  ASSERT_TRUE(depth.valid()) << depth.error();
  SceneContents scene;
  CollectScene(tw.world(), scene);
  const auto render = [&] {
    shadows.Render(*light, *camera, 40.0f, scene.meshes, meshes, depth);
    return shadows.lightViewProjection();
  };
  Matrix4x4 before = render();
  struct Step {
    const char* what;
    Vector3 cameraAt;
    Vector3 sunAngles;
    bool kept;
  };
  const Step steps[] = {
      {"the same frame again", {0, 12, 0}, {50, 30, 0}, true},
      {"the camera a little aside", {0.3f, 12, 0.2f}, {50, 30, 0}, true},
      {"a little further", {0.6f, 12, 0.4f}, {50, 30, 0}, true},
      {"the camera far away", {80, 12, 0}, {50, 30, 0}, false},
      {"the light turned", {80, 12, 0}, {55, 30, 0}, false},
  };
  for (const Step& step : steps) {
    cameraObject->SetPosition(step.cameraAt);
    sun->SetRotation(Quaternion::Euler(step.sunAngles.x, step.sunAngles.y, step.sunAngles.z));
    const Matrix4x4 after = render();
    EXPECT_EQ(std::memcmp(before.m, after.m, sizeof(after.m)) == 0, step.kept) << step.what;
    // Whatever the box, the view's part nearer than the shadow distance is in it.
    for (float z : {camera->nearClipPlane(), 40.0f}) {
      for (float x : {0.0f, 1.0f}) {
        for (float y : {0.0f, 1.0f}) {
          const Vector3 p = after.MultiplyPoint(camera->ViewportToWorldPoint({x, y, z}));
          EXPECT_TRUE(std::abs(p.x) <= 1 && std::abs(p.y) <= 1 && std::abs(p.z) <= 1)
              << step.what << " corner " << x << "," << y << "," << z;
        }
      }
    }
    before = after;
  }
}

// A green label over an empty (black) screen, aligned and faded in several ways.
struct LabelCase {
  const char* name;
  TextAnchor alignment;
  float groupAlpha;
  float expectX;  // where the glyphs' centre lies across the label: 0 left .. 1 right
  float expectY;  // and up it: 0 bottom .. 1 top
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class LabelRenderTest : public WindowedRenderTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelRenderTest, GlyphPixelsFallInsideTheLabelsRectangle) {
  const LabelCase& c = GetParam();
  TestWorld tw;
  tw->screen().width = 400;
  tw->screen().height = 300;
  Canvas* canvas = CreateCanvas();
  canvas->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(c.groupAlpha);
  auto* label = CreateUIObject<Text>("Label", canvas->transform());
  label->SetText("Hi");
  label->fontSize = 40;
  label->alignment = c.alignment;
  label->SetColor(Color::green());
  label->rectTransform()->SetSizeDelta({300, 160});
  label->rectTransform()->SetAnchoredPosition({20, -30});
  tw.Step(1);
  const RgbaImage image = Render(tw);

  Vector3 corners[4];
  label->rectTransform()->GetWorldCorners(corners);
  const float x0 = corners[0].x, y0 = corners[0].y, x1 = corners[2].x, y1 = corners[2].y;
  int inside = 0, outside = 0, brightest = 0;
  double sumX = 0, sumY = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Pixel p = PixelAt(image, x, y);
      if (p.g < 40) continue;
      EXPECT_LT(p.r + p.b, 20) << "only the label's colour is drawn";
      if (x >= x0 && x < x1 && y >= y0 && y < y1) {
        ++inside;
        sumX += x;
        sumY += y;
        brightest = std::max(brightest, p.g);
      } else {
        ++outside;
      }
    }
  }
  EXPECT_EQ(outside, 0);
  // Glyphs, not a filled box: some of the rectangle, far from all of it.
  EXPECT_GT(inside, 150);
  EXPECT_LT(inside, (x1 - x0) * (y1 - y0) * 0.25f);
  // The canvas group fades the glyphs over black.
  EXPECT_NEAR(brightest, 255 * c.groupAlpha, 12);
  if (inside > 0) {
    EXPECT_NEAR((sumX / inside - x0) / (x1 - x0), c.expectX, 0.2) << "across";
    EXPECT_NEAR((sumY / inside - y0) / (y1 - y0), c.expectY, 0.2) << "up";
  }
}

INSTANTIATE_TEST_SUITE_P(Alignments, LabelRenderTest,
                         ::testing::Values(LabelCase{"UpperLeft", TextAnchor::UpperLeft, 1.0f, 0.06f, 0.88f},
                                           LabelCase{"MiddleCenter", TextAnchor::MiddleCenter, 1.0f, 0.5f, 0.5f},
                                           LabelCase{"LowerRightHalfFaded", TextAnchor::LowerRight, 0.5f, 0.94f,
                                                     0.12f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A label's layout is kept between frames; a changed text, colour or place shows at once.
TEST_F(WindowedRenderTest, AChangedLabelIsDrawnAsItIsNow) {
  TestWorld tw;
  tw->screen().width = 400;
  tw->screen().height = 300;
  Canvas* canvas = CreateCanvas();
  auto* label = CreateUIObject<Text>("Label", canvas->transform());
  label->SetText("Hi");
  label->fontSize = 40;
  label->SetColor(Color::green());
  label->rectTransform()->SetSizeDelta({360, 100});
  const auto inkOf = [&](int channel) {
    tw.Step(1);
    const RgbaImage image = Render(tw);
    int ink = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const Pixel p = PixelAt(image, x, y);
        ink += (channel == 0 ? p.r : p.g) > 40;
      }
    }
    return ink;
  };
  const int before = inkOf(1);
  EXPECT_EQ(inkOf(1), before) << "the same label draws the same";
  label->SetText("Hi there, all");
  const int longer = inkOf(1);
  EXPECT_GT(longer, before * 3);
  label->SetColor(Color::red());
  EXPECT_EQ(inkOf(1), 0);
  EXPECT_EQ(inkOf(0), longer);
}

class TopLeftLabel : public GuiBehaviour {
 public:
  void OnGUI() override {
    GUIStyle style;
    style.fontSize = 30;
    style.textColor = Color::green();
    GUI::Label(Rect(10, 20, 200, 40), "Hi there", style);
  }
};

// Rectangles of the immediate-mode labels count from the top-left corner, y down.
TEST_F(WindowedRenderTest, AnImmediateModeLabelIsDrawnInItsRectangleFromTheTopLeft) {
  TestWorld tw;
  tw->screen().width = 400;
  tw->screen().height = 300;
  GameObject::Create("label")->AddComponent<TopLeftLabel>();
  tw.Step(1);
  const RgbaImage image = Render(tw);
  int inside = 0, outside = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (PixelAt(image, x, y).g < 40) continue;
      const int fromTop = image.height - 1 - y;
      (x >= 10 && x < 210 && fromTop >= 20 && fromTop < 60 ? inside : outside) += 1;
    }
  }
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine::testing
