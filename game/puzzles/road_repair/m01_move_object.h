#pragma once
#include "game/base/game_namespace.h"

namespace game {

// Drags its object with the pointer: a press on its collider starts, the release (wherever the
// pointer is) ends it, and every frame in between the object moves by the pointer's offset in
// its own axes. In roller mode the move is (dx, -dx): the roller slides along x + y = constant,
// its x under the pointer. A hidden object stops being dragged, as it hears no release.
class m01_moveObject : public Behaviour {
 public:
  bool _isDragging = false;
  bool _roadRollerMovement = false;  // move along (x, -x) only

  void OnMouseDown() override { _isDragging = true; }
  void OnMouseUp() override { _isDragging = false; }

 protected:
  void Update() override;
  void OnDisable() override { _isDragging = false; }
};

}  // namespace game
