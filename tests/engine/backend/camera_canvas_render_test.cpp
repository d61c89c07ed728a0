#include <gtest/gtest.h>

#include <memory>

#include "engine/render/camera/camera.h"
#include "engine/render/material/material.h"
#include "engine/render/mesh/mesh_filter.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect/rect_transform.h"
#include "engine/ui/ui_objects.h"
#include "tests/harness/render_test_support.h"
#include "tests/harness/test_world.h"

namespace engine::testing {
namespace {

Image* FullPanel(Canvas* canvas, Color color, Vector2 size) {
  auto* image = CreateUIObject<Image>("Panel", canvas->transform());
  auto white = std::make_shared<Sprite>();  // no texture: the renderer fills it white
  white->rect = {0, 0, 1, 1};
  image->SetSprite(white);
  image->SetColor(color);
  image->rectTransform()->SetSizeDelta(size);
  return image;
}

class CameraCanvasRenderTest : public OffscreenRenderTest {};

// A red canvas on the base camera; a camera of higher depth over the left half sees a green box;
// an overlay canvas puts a blue square in the middle over both.
TEST_F(CameraCanvasRenderTest, ACameraOfHigherDepthDrawsOverItsBaseCamerasCanvasButUnderTheOverlay) {
  TestWorld tw;
  tw->screen().width = 200;
  tw->screen().height = 200;
  auto* base = GameObject::Create("Base")->AddComponent<Camera>();
  base->SetClearFlags(CameraClearFlags::SolidColor);
  base->SetBackgroundColor(Color(0, 0, 0, 1));
  base->SetCullingMask(LayerMask::Nothing());
  Canvas* onBase = CreateCanvas("OnBase");
  onBase->renderMode = RenderMode::ScreenSpaceCamera;
  onBase->worldCamera = base;
  FullPanel(onBase, Color::red(), {200, 200});

  GameObject* eye = GameObject::Create("Preview");
  eye->transform()->SetPosition({0, 0, -5});
  auto* preview = eye->AddComponent<Camera>();
  preview->SetDepth(1);
  preview->SetClearFlags(CameraClearFlags::Depth);
  preview->SetCullingMask(LayerMask::Of({3}));
  preview->SetRect(Rect(0, 0, 0.5f, 1));
  GameObject* box = GameObject::Create("Box");
  box->SetLayer(3);
  box->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Cube({20, 20, 1}));
  auto paint = std::make_shared<Material>("green");
  paint->SetColor(Color::green());
  box->AddComponent<MeshRenderer>()->SetSharedMaterial(paint);

  Canvas* overlay = CreateCanvas("Overlay", 5);
  FullPanel(overlay, Color::blue(), {20, 20});
  tw.Step(1);
  const RgbaImage image = Render(tw.world());

  const Pixel left = PixelAt(image, 30, 100), right = PixelAt(image, 170, 100), middle = PixelAt(image, 100, 100);
  EXPECT_GT(left.g, 100);
  EXPECT_LT(left.r, 60);
  EXPECT_GT(right.r, 200);
  EXPECT_LT(right.g, 40);
  EXPECT_GT(middle.b, 200);
  EXPECT_LT(middle.r + middle.g, 40);
}

// Only an opaque image over the whole screen hides the green view under it: one that lets it
// through, or leaves some of it, does not; what comes after the cover is drawn over it.
TEST_F(CameraCanvasRenderTest, OnlyAnOpaqueFullScreenImageHidesTheViewUnderIt) {
  struct Case {
    const char* name;
    float alpha;
    Vector2 size;
    bool hidden;  // the corner shows the panel's red, not the view's green
  };
  for (const Case& c : {Case{"opaque, whole screen", 1, {200, 200}, true}, Case{"half clear", 0.5f, {200, 200}, false},
                        Case{"smaller", 1, {150, 150}, false}, Case{"larger", 1, {400, 400}, true}}) {
    SCOPED_TRACE(c.name);
    TestWorld tw;
    tw->screen().width = 200;
    tw->screen().height = 200;
    GameObject* eye = GameObject::Create("Eye");
    eye->transform()->SetPosition({0, 0, -5});
    eye->AddComponent<Camera>();
    GameObject* box = GameObject::Create("Box");
    box->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Cube({20, 20, 1}));
    auto paint = std::make_shared<Material>("green");
    paint->SetColor(Color::green());
    box->AddComponent<MeshRenderer>()->SetSharedMaterial(paint);
    Canvas* overlay = CreateCanvas("Overlay");
    FullPanel(overlay, Color(1, 0, 0, c.alpha), c.size);
    FullPanel(overlay, Color::blue(), {20, 20});
    tw.Step(1);
    const RgbaImage image = Render(tw.world());

    const Pixel corner = PixelAt(image, 5, 5), middle = PixelAt(image, 100, 100);
    EXPECT_EQ(corner.g > 60, !c.hidden);
    EXPECT_GT(middle.b, 200) << "drawn after the cover";
  }
}

}  // namespace
}  // namespace engine::testing
