#pragma once
#include "engine/core/math/vector2.h"
#include "engine/core/object/behaviour.h"
#include "engine/core/object/ref.h"

namespace engine {

class Camera;
class CanvasScaler;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A root canvas (one without an enabled canvas above it) is sized to the
// screen divided by its scale factor and placed so that UI world space is screen pixels; the
// UI refreshes that every frame. Every render mode is laid out and hit as screen-space overlay.
// A ScreenSpaceCamera root with an enabled worldCamera is drawn right after that camera's view,
// so cameras of higher depth draw over it; other canvases are drawn after every camera.
//
// Drawing order: canvases by sortingOrder (higher on top; equal orders in the order they were
// enabled), then the hierarchy (later siblings on top of earlier ones and children on top of
// their parent). A nested canvas joins its parent canvas's order unless it overrides sorting.
class CanvasSystem;

class Canvas : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  int sortingOrder = 0;
  // A nested canvas with its own place in the drawing order.
  bool overrideSorting = false;
  // False: its graphics are drawn but never hit by the pointer (a canvas without a raycaster).
  bool receivesPointer = true;
  // UI units per world unit of sprites (see Image::SetNativeSize).
  float referencePixelsPerUnit = 100.0f;

  RectTransform* rectTransform() const;
  bool isRootCanvas() const;
  // This canvas when it is a root, else the root above it.
  Canvas* rootCanvas() const;
  // Screen pixels per canvas unit, set by a CanvasScaler on the root canvas or, without one,
  // by SetScaleFactor (non-positive values read as 1).
  float scaleFactor() const;
  void SetScaleFactor(float factor) { scaleFactor_ = factor; }
  // The place in the drawing order: own order for roots and overriding canvases, else the parent's.
  int effectiveSortingOrder() const;

  // The screen point in this canvas's own space (a root canvas has its origin at the screen
  // centre) and back.
  Vector2 ScreenToCanvasPoint(Vector2 screenPoint) const;
  Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const;

  // Sizes and places a root canvas for the current screen; nested canvases are left alone.
  void UpdateRootRect();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CanvasSystem;
  // The scale a root canvas takes from its scaler (this object's, enabled) or its own factor.
  float OwnScaleFactor() const;
  float ScaleFrom(const CanvasScaler* scaler) const;
  // UpdateRootRect for a canvas known to be a root whose scaler is known.
  void SizeAsRoot(const CanvasScaler* scaler);

  float scaleFactor_ = 1.0f;
  CanvasSystem* system_ = nullptr;  // the World's, from Awake on: the walks up ask it
  bool layoutDue_ = true;  // kept by the system: the tree changed at or under it since its last layout
};

}  // namespace engine
