/*
 * Fits a camera to the window by setting its view height and centre from the screen's size in
 * pixels.
 */
#include "content/puzzles/pixel_camera.h"

#include "engine/core/api/application.h"
#include "engine/core/object/game_object.h"
#include "engine/render/camera/camera.h"

namespace content::puzzles {

void PixelCamera::Fit() {
  auto* camera = gameObject()->GetComponent<engine::Camera>();
  if (!camera) return;
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  camera->SetOrthographic(true);
  // The orthographic size is half the view's height: a 1920 by 1080 window gives 540, centred on
  // (960, 540), so one unit covers one pixel.
  camera->SetOrthographicSize(h / 2);
  transform()->SetPosition({w / 2, h / 2, -kDistance});
}

}  // namespace content::puzzles
