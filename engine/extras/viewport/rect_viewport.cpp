/*
 * Turns the pixel corners of a UI window into a normalized camera rect on each LateUpdate, with an
 * empty rect doubling as the signal to switch the camera off.
 */
#include "engine/extras/viewport/rect_viewport.h"

#include <algorithm>

#include "engine/core/api/application.h"
#include "engine/core/object/game_object.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {

Rect RectViewport::ScreenRect() const {
  // At least 1, so a screen that reports no size cannot cause a division by zero.
  const float w = static_cast<float>(std::max(1, Screen::width()));
  const float h = static_cast<float>(std::max(1, Screen::height()));
  if (!window) return Rect(0, 0, 0, 0);
  Vector3 corners[4];
  window->GetWorldCorners(corners);  // UI world space is screen pixels
  // On a screen 1000 wide, corners at -200 and 500 clamp to 0 and 0.5; a window wholly to the left
  // gives 0 and 0, hence no width.
  const float x0 = std::clamp(std::min(corners[0].x, corners[2].x) / w, 0.0f, 1.0f);
  const float x1 = std::clamp(std::max(corners[0].x, corners[2].x) / w, 0.0f, 1.0f);
  const float y0 = std::clamp(std::min(corners[0].y, corners[2].y) / h, 0.0f, 1.0f);
  const float y1 = std::clamp(std::max(corners[0].y, corners[2].y) / h, 0.0f, 1.0f);
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

void RectViewport::LateUpdate() {
  if (!camera) return;
  const bool shown = window && window->gameObject()->activeInHierarchy();
  const Rect rect = shown ? ScreenRect() : Rect(0, 0, 0, 0);
  const bool visible = rect.width > 0 && rect.height > 0;
  if (visible) camera->SetRect(rect);
  if (camera->enabled() != visible) camera->SetEnabled(visible);
}

}  // namespace engine
