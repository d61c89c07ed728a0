#pragma once
#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/core/object/game_object.h"
#include "engine/core/object/ref.h"

namespace engine {

class Canvas;
class Graphic;

enum class PointerButton { Left, Right, Middle };

// One graphic under the pointer.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;  // the canvas whose drawing order it is in
  int sortingOrder = 0;
  int depth = 0;  // drawing index: higher is drawn later, on top
  Vector2 screenPosition;

  bool isValid() const { return static_cast<bool>(gameObject); }
};

// The state of one pointer (the mouse, id -1, or a finger, by its id), handed to every handler.
// Object fields read none once their object is gone.
struct PointerEventData {
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  Vector2 position;       // screen pixels
  Vector2 delta;          // since the previous frame
  Vector2 pressPosition;  // where the current press began

  Ref<GameObject> pointerEnter;     // the object hovered (the topmost hit)
  Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
  Ref<GameObject> rawPointerPress;  // the object hit when the press began
  Ref<GameObject> pointerDrag;      // the object that takes drags of this press
  Ref<GameObject> lastPress;        // the previous press's object
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;  // every object that has had enter without exit

  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;  // a begin-drag handler may clear it to drag at once
  int clickCount = 0;
  float clickTime = 0;  // unscaled time of the last press

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace engine
