/*
 * Measures the x and y gap from an object to the pointer: pointer at (5, 2), object at (3, 3)
 * gives (2, -1).
 */
#include "game/puzzles/shared/pointer_drag.h"

#include "engine/render/camera/camera.h"

namespace game {

Vector2 PointerOffset(const Transform& object) {
  const Camera* camera = Camera::main();
  if (!camera) return {};
  const Vector2 pointer = Input::mousePosition();
  const Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
  const Vector3 at = object.position();
  return {world.x - at.x, world.y - at.y};
}

}  // namespace game
