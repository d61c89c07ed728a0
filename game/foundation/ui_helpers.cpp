/*
 * Finds the pointer, tests it against the UI, and converts between world, canvas and screen
 * positions, including rays from the main camera.
 */
#include "game/foundation/ui_helpers.h"

#include "engine/physics/physics.h"

namespace game {

namespace {
Vector2 PointerPosition() {
  if (Input::touchCount() > 0) return Input::GetTouch(0).position;
  return Input::mousePosition();
}
}  // namespace

bool UIHelpers::IsPointerOverUI() {
  // Both shared fields are reset before the test, so no hit from an earlier pointer position can
  // make the result true.
  pointerEventData = PointerEventData{};
  pointerEventData.position = PointerPosition();
  raycastResults.clear();
  EventSystem::current().RaycastAll(pointerEventData, raycastResults);
  return !raycastResults.empty();
}

Vector2 UIHelpers::WorldToCanvas(const Canvas* canvas, Vector3 world_position, const Camera* camera) {
  if (!camera) camera = Camera::main();
  if (!canvas || !camera) return Vector2::zero();
  auto* rt = canvas->GetComponent<RectTransform>();
  if (!rt) return Vector2::zero();
  Vector3 v = camera->WorldToViewportPoint(world_position);
  Vector2 s = rt->rect().size();
  // Viewport coordinates run from 0 to 1 across the view; taking off half the size moves the
  // origin to the centre. With a width of 800, v.x = 0.75 gives 600 - 400 = 200.
  return {v.x * s.x - s.x * 0.5f, v.y * s.y - s.y * 0.5f};
}

namespace {
RaycastHit CastThrough(Vector2 screen) {
  RaycastHit hit;
  const Camera* cam = Camera::main();
  if (!cam) return hit;
  // The same pixel at both clip depths gives two points on one line, and their difference is the
  // ray's direction.
  Vector3 farPoint = cam->ScreenToWorldPoint({screen.x, screen.y, cam->farClipPlane()});
  Vector3 nearPoint = cam->ScreenToWorldPoint({screen.x, screen.y, cam->nearClipPlane()});
  if (!Physics::Raycast(nearPoint, farPoint - nearPoint, hit)) return RaycastHit{};
  return hit;
}
}  // namespace

RaycastHit MyCodeUltilites::CastRay3D() { return CastThrough(PointerPosition()); }
RaycastHit MyCodeUltilites::CastTouchRay(const Touch& touch) { return CastThrough(touch.position); }

Vector3 MyCodeUltilites::GetScreenPosition(const Camera* mainCamera, Vector3 targetPosition) {
  return mainCamera ? mainCamera->WorldToScreenPoint(targetPosition) : Vector3::zero();
}

}  // namespace game
