#pragma once
#include <vector>

#include "engine/physics/raycast_hit.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/ui.h"
#include "game/base/game_namespace.h"

namespace game {

// Pointer, canvas and screen helpers of the UI and the cameras.
struct UIHelpers {
  // True when a UI element lies under the current pointer (the first touch, else the mouse).
  // The test's data is kept in the two fields below until the next test.
  static bool IsPointerOverUI();
  // world_position in the canvas's own coordinates, origin at its centre; with no camera, the
  // main camera's view (none at all gives the origin).
  static Vector2 WorldToCanvas(const Canvas* canvas, Vector3 world_position, const Camera* camera = nullptr);

  static inline PointerEventData pointerEventData;
  static inline std::vector<RaycastResult> raycastResults;
};

// Screen positions and rays into the 3D scene through a camera.
struct MyCodeUltilites {
  // The hit of a physics ray through the pointer (or the touch's position) from the main camera's
  // near plane towards its far plane, unlimited in length, on every layer; an empty hit when
  // nothing is struck or there is no main camera.
  static RaycastHit CastRay3D();
  static RaycastHit CastTouchRay(const Touch& touch);
  // x, y in pixels, z the distance from the camera; the origin when there is no camera.
  static Vector3 GetScreenPosition(const Camera* mainCamera, Vector3 targetPosition);
};

}  // namespace game
