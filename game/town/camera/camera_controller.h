#pragma once
#include "engine/render/camera/camera.h"
#include "game/base/game_namespace.h"

namespace game {

// The town's orthographic camera: one finger pans the holder over the town inside a rectangle,
// two fingers pinch to zoom within limits. Touches over the UI are left to it.
//
// Every frame, after the updates, each touch not over a UI element runs PinchZoom then
// MoveCamera; each decides from the whole touch state, so two free touches run both twice (the
// second pinch finds no change). Panning needs exactly one touch and zooming at least two.
// A pan happens only when the finger's movement differs from the previous frame's by more than
// deadZoneIndex (a steady drag pans on its first frame only); the first moving frame compares
// against no movement.
class CameraController : public Behaviour {
 public:
  Ref<Camera> controlCam;
  Ref<GameObject> cameraHolder;
  float zoomSpeed = 10;  // orthographic size per second while pinching, whatever the spread
  float moveSpeed = 5;   // rate of the pan's smoothing
  float maxZoomScale = 50;
  float minZoomScale = 25;
  int lastPinchDistance = 0;  // whole screen pixels
  int pinchDistance = 0;
  // The pan rectangle: x within offset.x + left .. + right, z within offset.z + bottom .. + top.
  Vector3 movementLimitOffset;
  float moveLimitTop = 0;
  float moveLimitBottom = 0;
  float moveLimitLeft = 0;
  float moveLimitRight = 0;
  bool isInverted = false;  // pan against the finger
  Color gizmosColor{0, 1, 0, 1};
  Touch touch0;
  bool isTap = false;
  Vector2 lastTouchDst;
  float moveIndex = 0;
  float deadZoneIndex = 0;

  // Two touches: spreading them makes the orthographic size smaller (zoom in).
  void PinchZoom();
  // One touch: pans the holder by the finger's movement.
  void MoveCamera();

 protected:
  void LateUpdate() override;
};

}  // namespace game
