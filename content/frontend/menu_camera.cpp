/*
 * Finds or makes one named camera per scene and puts a canvas on it by changing the canvas's
 * render mode.
 */
#include "content/frontend/menu_camera.h"

#include "engine/core/scene/scene.h"
#include "engine/core/object/game_object.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/canvas/canvas.h"

namespace content::frontend {

using namespace engine;

namespace {
constexpr const char* kName = "MenuCamera";
}

Camera* MenuCamera(Scene* scene) {
  // With a null scene, or a found object that has no Camera, control falls through and a new
  // camera object is made.
  if (GameObject* found = scene ? scene->Find(kName) : nullptr) {
    if (auto* camera = found->GetComponent<Camera>()) return camera;
  }
  auto* camera = GameObject::Create(kName)->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0, 0, 0, 1));
  camera->SetCullingMask(LayerMask::Nothing());
  camera->SetDepth(0);
  return camera;
}

void DrawWithMenuCamera(GameObject* canvasObject) {
  Canvas* canvas = canvasObject ? canvasObject->GetComponent<Canvas>() : nullptr;
  // A null object, or one without a Canvas of its own, is left as it is.
  if (!canvas) return;
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = MenuCamera(canvasObject->scene());
}

}  // namespace content::frontend
