/*
 * Builds a small showcase scene entirely in code: lit solids, a sprite, a trail, a line, particles
 * and a canvas with a title and a badge. LoadDemoScene registers BuildDemoScene under the scene's
 * name and then asks for that scene, and the builder creates the objects one after another.
 * Textures are computed pixel by pixel, so they need no image files. Pointers to the new objects
 * are used only while setting them up; afterwards Orbit is the one behaviour defined here that
 * keeps changing the scene.
 */
#include "engine/backend/windowed/demo_scene.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/api/application.h"
#include "engine/core/api/time.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/render/camera/camera.h"
#include "engine/render/light/light.h"
#include "engine/render/material/material.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer/line_renderer.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "engine/render/renderer/sprite_renderer.h"
#include "engine/render/renderer/trail_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect/rect_transform.h"
#include "engine/ui/ui_objects.h"

namespace engine {

namespace {

// Gives every solid a material of its own, so that colouring or texturing one leaves the others
// alone. It relies on the primitive's object carrying a MeshRenderer.
GameObject* Solid(PrimitiveType type, const char* name, Color color, Vector3 position) {
  GameObject* go = Primitives::CreateObject(type, name);
  go->transform()->SetPosition(position);
  auto material = std::make_shared<Material>(std::string(name) + " Material");
  material->SetColor(color);
  go->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
  return go;
}

// Circles its start point, so its trail has something to follow.
class Orbit : public Behaviour {
 public:
  // The centre is read once, so the object has to be at its place before Start runs; moving it
  // later has no lasting effect, because Update sets the position from the centre.
  void Start() override { centre_ = transform()->position(); }
  void Update() override {
    // Two radians per second, scaled by the frame's time, make a full circle in about 3.14 seconds
    // at any frame rate.
    angle_ += Time::deltaTime() * 2.0f;
    // The circle lies flat, with radius 1.2 and the height of the start point. From angle 0 the
    // object jumps out to the circle on its first update.
    transform()->SetPosition(centre_ + Vector3(std::cos(angle_), 0, std::sin(angle_)) * 1.2f);
  }

 private:
  Vector3 centre_;
  float angle_ = 0;
};

// White and blue squares, 8 x 8 of them on 64 x 64 pixels.
TexturePtr CheckerTexture() {
  auto texture = std::make_shared<Texture>();
  texture->name = "Checker";
  texture->width = texture->height = 64;
  texture->rgba.resize(64 * 64 * 4);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Integer division gives the square's column and row, and an even sum is white: pixel (0, 0)
      // gives 0 and is white, (8, 0) gives 1 and is blue, (8, 8) gives 2 and is white again.
      const bool light = ((x / 8) + (y / 8)) % 2 == 0;
      // Four bytes per pixel, row after row: pixel (1, 2) starts at byte (2 * 64 + 1) * 4 = 516.
      uint8_t* p = &texture->rgba[static_cast<size_t>((y * 64 + x) * 4)];
      p[0] = light ? 255 : 40;
      p[1] = light ? 255 : 90;
      p[2] = 255;
      p[3] = 255;
    }
  }
  return texture;
}

// A white disc with a soft edge, 64 x 64.
SpritePtr BadgeSprite() {
  auto texture = std::make_shared<Texture>();
  texture->name = "Badge";
  texture->width = texture->height = 64;
  // Every byte starts at 255, opaque white, so the loop has only the alpha to write. The colour
  // stays white under the transparent edge too, and a tint colours the whole disc evenly.
  texture->rgba.assign(64 * 64 * 4, 255);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // The centre of 64 pixels numbered 0 to 63 is 31.5, between the two middle ones, which keeps
      // the disc symmetric.
      const float dx = static_cast<float>(x) - 31.5f, dy = static_cast<float>(y) - 31.5f;
      // The distance inward from the rim, in pixels; the alpha follows it over the outermost
      // pixel. At (1, 31) it is about 0.996, giving alpha 253; at (0, 31) it is just below 0,
      // giving 0; further in than one pixel it is cut to 1.
      const float edge = 31.5f - std::sqrt(dx * dx + dy * dy);
      const float a = edge <= 0 ? 0.0f : edge >= 1 ? 1.0f : edge;
      texture->rgba[static_cast<size_t>((y * 64 + x) * 4 + 3)] = static_cast<uint8_t>(a * 255.0f);
    }
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "Badge";
  sprite->rect = Rect(0, 0, 64, 64);
  sprite->texture = texture;
  return sprite;
}

}  // namespace

// The scene argument goes unused, as GameObject::Create takes no scene.
void BuildDemoScene(Scene&) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->SetFieldOfView(50);
  cameraObject->transform()->SetPosition({0, 4.5f, -8});
  // Comes after SetPosition, because the direction depends on where the camera stands: 3.9 down
  // over 8 forward, about 26 degrees below level.
  cameraObject->transform()->LookAt(Vector3{0, 0.6f, 0});

  GameObject* sun = GameObject::Create("Sun");
  auto* light = sun->AddComponent<Light>();
  light->SetType(LightType::Directional);
  light->SetColor({1.0f, 0.96f, 0.88f});
  light->SetShadows(LightShadows::Soft);
  light->SetShadowStrength(0.8f);
  // A directional light is aimed by its rotation alone, so the sun gets no position.
  sun->transform()->SetRotation(Quaternion::Euler(50, -35, 0));

  Solid(PrimitiveType::Plane, "Ground", kDemoGroundColor, {0, 0, 0});
  GameObject* box = Solid(PrimitiveType::Cube, "Box", kDemoBoxColor, {0, 0.75f, 0});
  // Scaled to 1.5, the cube reaches 0.75 below its centre, and at height 0.75 it rests on the
  // ground; change the two together.
  box->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
  box->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
  GameObject* ball = Solid(PrimitiveType::Sphere, "Ball", Color::white(), {-2.2f, 0.5f, 0.8f});
  // Changes the shared material in place, which reaches only the ball because Solid made that
  // material for it alone.
  ball->GetComponent<MeshRenderer>()->sharedMaterial()->SetMainTexture(CheckerTexture());

  GameObject* sign = GameObject::Create("Sign");
  sign->transform()->SetPosition({-1.6f, 2.2f, 2.5f});
  auto* signSprite = sign->AddComponent<SpriteRenderer>();
  signSprite->SetSprite(BadgeSprite());
  signSprite->SetColor({0.3f, 0.9f, 1.0f, 0.9f});

  GameObject* runner = Solid(PrimitiveType::Sphere, "Runner", {1, 1, 1}, {2.0f, 0.25f, -1.0f});
  runner->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
  // Added after Solid has placed the runner, so Orbit takes that place as its centre.
  runner->AddComponent<Orbit>();
  auto* trail = runner->AddComponent<TrailRenderer>();
  trail->SetTime(0.8f);
  trail->SetStartWidth(0.25f);
  trail->SetEndWidth(0.0f);
  trail->SetStartColor({1, 0.5f, 0.9f, 0.9f});
  // Same colour as the start with alpha 0, so the tail fades out without changing hue while its
  // width narrows to 0.
  trail->SetEndColor({1, 0.5f, 0.9f, 0.0f});

  GameObject* lineObject = GameObject::Create("Path");
  auto* line = lineObject->AddComponent<LineRenderer>();
  // The points lie 0.05 above the ground plane, since a line at height 0 would coincide with it.
  line->SetPositions({{-3, 0.05f, -2}, {-1, 0.05f, -2.6f}, {1, 0.05f, -2.6f}, {3, 0.05f, -2}});
  line->SetWidth(0.15f);
  line->SetStartColor({1, 1, 1, 1});
  line->SetEndColor({1, 0.9f, 0.2f, 1});

  GameObject* sparks = GameObject::Create("Sparks");
  sparks->transform()->SetPosition({2.4f, 0.2f, 0.6f});
  sparks->AddComponent<ParticleSystem>();

  Canvas* canvas = CreateCanvas("Canvas");
  auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  // UI sizes below are in units of a 1080 x 1920 screen. The default 540 x 960 window has the same
  // shape, so width and height both give a scale of 0.5 and the match value makes no difference
  // there.
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 0.5f;

  auto* title = CreateUIObject<Text>("Title", canvas->transform());
  const std::string product = Application::productName();
  // The product name comes from the running application, with a plain fallback so that the title
  // never starts with a blank.
  title->SetText((product.empty() ? std::string("Engine") : product) + " <b>Demo</b>");
  title->fontSize = 110;
  title->alignment = TextAnchor::MiddleCenter;
  title->SetColor(Color::white());
  auto* titleRect = title->rectTransform();
  titleRect->SetAnchors({0, 1}, {1, 1});
  titleRect->SetPivot({0.5f, 1});
  // The anchors span the full width, so the x size is relative to it: -80 on a canvas 1080 wide
  // leaves a title of 1000.
  titleRect->SetSizeDelta({-80, 200});
  titleRect->SetAnchoredPosition({0, -80});

  auto* badge = CreateUIObject<Image>("Badge", canvas->transform());
  badge->SetSprite(BadgeSprite());
  badge->SetColor({1.0f, 0.85f, 0.2f, 1});
  badge->type = Image::Type::Filled;
  badge->fillMethod = Image::FillMethod::Radial360;
  // Three quarters of a radial fill, so 270 of the disc's 360 degrees are drawn.
  badge->SetFillAmount(0.75f);
  auto* badgeRect = badge->rectTransform();
  badgeRect->SetAnchors({0.5f, 0}, {0.5f, 0});
  badgeRect->SetSizeDelta({220, 220});
  badgeRect->SetAnchoredPosition({0, 220});
}

void LoadDemoScene(World& world) {
  // Registered before the load, which knows the scene only by its name.
  world.scenes().AddToBuildList(kDemoSceneName, BuildDemoScene);
  world.scenes().LoadScene(kDemoSceneName);
}

}  // namespace engine
