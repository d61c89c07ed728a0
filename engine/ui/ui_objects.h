#pragma once
#include <string>

#include "engine/core/object/game_object.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {

class Canvas;

// The layer UI objects live on.
inline constexpr int kUILayer = 5;

// A new object with a RectTransform on the UI layer, under `parent` or a root of the active scene.
GameObject* CreateUIObject(std::string name, Transform* parent = nullptr);

// A new UI object carrying a T (a Graphic, a control, a layout group...).
template <class T>
T* CreateUIObject(std::string name, Transform* parent = nullptr) {
  return CreateUIObject(std::move(name), parent)->AddComponent<T>();
}

// A root canvas (screen-space overlay) on its own UI object.
Canvas* CreateCanvas(std::string name = "Canvas", int sortingOrder = 0);

}  // namespace engine
