/*
 * Adds the pointer's offset to a held object every frame; in roller mode an offset of (3, 1) moves
 * it (3, -3).
 */
#include "game/puzzles/road_repair/m01_move_object.h"

#include "game/puzzles/shared/pointer_drag.h"

namespace game {

void m01_moveObject::Update() {
  if (!_isDragging) return;
  const Vector2 d = PointerOffset(*transform());
  transform()->Translate(_roadRollerMovement ? Vector3(d.x, -d.x, 0) : Vector3(d.x, d.y, 0));
}

}  // namespace game
