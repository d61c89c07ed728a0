/*
 * Builds UI objects in code. The canvas helper goes through the plain object helper, so its object
 * has the UI layer and a RectTransform before the Canvas is added.
 */
#include "engine/ui/ui_objects.h"

#include "engine/ui/canvas/canvas.h"

namespace engine {

GameObject* CreateUIObject(std::string name, Transform* parent) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->SetLayer(kUILayer);
  EnsureRectTransform(go);
  return go;
}

Canvas* CreateCanvas(std::string name, int sortingOrder) {
  GameObject* go = CreateUIObject(std::move(name));
  auto* canvas = go->AddComponent<Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

}  // namespace engine
