/*
 * Makes a screen canvas with the shared builder, then sets its scaler's reference resolution to
 * the front end's portrait size.
 */
#include "content/frontend/menu_canvas.h"

#include "content/ui/screen_builders.h"

namespace content::frontend {

engine::GameObject* MenuCanvas(const std::string& name, int sortingOrder) {
  engine::GameObject* canvas = ui::ScreenCanvas(name, sortingOrder);
  canvas->GetComponent<engine::CanvasScaler>()->referenceResolution = kMenuReference;
  return canvas;
}

}  // namespace content::frontend
