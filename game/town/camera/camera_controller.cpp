/*
 * Turns the frame's touches into a clamped orthographic size or a clamped holder position. The
 * touch count picks the gesture, so PinchZoom and MoveCamera never both act on the same touches.
 * The last pinch distance and the last finger delta carry over between frames, as each gesture
 * works from a change against them.
 */
#include "game/town/camera/camera_controller.h"

#include "engine/ui/events/event_system.h"

namespace game {

void CameraController::LateUpdate() {
  const EventSystem& events = EventSystem::current();
  for (int i = 0; i < Input::touchCount(); ++i) {
    if (events.IsPointerOverGameObject(Input::GetTouch(i).fingerId)) continue;
    PinchZoom();
    MoveCamera();
  }
}

void CameraController::PinchZoom() {
  if (Input::touchCount() < 2) return;
  const Touch& first = Input::GetTouch(0);
  const Touch& second = Input::GetTouch(1);
  const auto distance = [&] { return static_cast<int>(Vector2::Distance(first.position, second.position)); };
  if (first.phase == TouchPhase::Ended) {
    lastPinchDistance = pinchDistance = 0;
  } else if (first.phase == TouchPhase::Began) {
    lastPinchDistance = pinchDistance = distance();
  } else if (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved) {
    pinchDistance = distance();
    // Only the direction of the change counts: at zoomSpeed 10 and a 0.02 s frame, going from 200
    // to 230 pixels takes 0.2 off the size, and so does 200 to 201.
    const float s = pinchDistance > lastPinchDistance ? 1.0f : pinchDistance < lastPinchDistance ? -1.0f : 0.0f;
    if (controlCam) {
      const float size = controlCam->orthographicSize() - zoomSpeed * s * Time::deltaTime();
      controlCam->SetOrthographicSize(Mathf::Clamp(size, minZoomScale, maxZoomScale));
    }
    lastPinchDistance = pinchDistance;
  }
}

void CameraController::MoveCamera() {
  if (Input::touchCount() != 1) return;
  touch0 = Input::GetTouch(0);
  switch (touch0.phase) {
    case TouchPhase::Began:
      isTap = true;
      break;
    case TouchPhase::Moved: {
      isTap = false;
      const Vector2 d = touch0.deltaPosition;
      // This is the change between two deltas, not the movement itself: (3, 0) followed by (3, 4)
      // gives 4.
      moveIndex = (lastTouchDst - d).magnitude();
      if (moveIndex > deadZoneIndex && cameraHolder) {
        Transform* holder = cameraHolder->transform();
        Vector3 direction = holder->forward() * d.y + holder->right() * d.x;
        if (isInverted) direction = -direction;
        Vector3 position = holder->position();
        // Takes a fraction of the step: moveSpeed 5 at 0.02 s gives 0.1, so a delta of 10 moves
        // the holder 1 unit. The clamp stops a long frame from overshooting.
        position = Vector3::Lerp(position, position + direction, Mathf::Clamp01(moveSpeed * Time::deltaTime()));
        position.x = Mathf::Clamp(position.x, movementLimitOffset.x + moveLimitLeft, movementLimitOffset.x + moveLimitRight);
        position.z = Mathf::Clamp(position.z, movementLimitOffset.z + moveLimitBottom, movementLimitOffset.z + moveLimitTop);
        holder->SetPosition(position);
      }
      lastTouchDst = d;
      break;
    }
    case TouchPhase::Stationary:
      moveIndex = 0;
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      lastTouchDst = Vector2::zero();
      moveIndex = 0;
      break;
  }
}

}  // namespace game
