#pragma once
#include <vector>

#include "engine/core/object/behaviour.h"
#include "engine/core/object/ref.h"
#include "engine/core/world/world_system.h"

namespace engine {

class GameObject;
class World;

// Press, drag and release of the pointer (the mouse, or the first touch through the simulated
// mouse) on 3D and 2D colliders seen by the main camera. Each frame before Update:
//   press   - the nearest collider under the pointer (a ray through the main camera for 3D
//             colliders; for 2D colliders, the point where that ray meets the plane z = 0, or the
//             pointer's world point on an orthographic camera); its object's enabled behaviours
//             get OnMouseDown;
//   held    - the pressed object gets OnMouseDrag every frame, wherever the pointer is;
//   release - the pressed object gets OnMouseUp, wherever the pointer is.
// Objects on the "Ignore Raycast" layer and layers the camera does not see are never pressed.
class ColliderPointerSystem : public WorldSystem {
 public:
  explicit ColliderPointerSystem(World& world);

  // The system of the current World, made on first use; the game makes it at start-up.
  static ColliderPointerSystem& Ensure();
  GameObject* pressed() const { return pressed_.get(); }

 private:
  void Tick();
  GameObject* PickUnderPointer() const;
  // Calls `callback` on the object's enabled behaviours, through a snapshot of live handles.
  void SendToEnabled(GameObject* go, void (Behaviour::*callback)());
  Ref<GameObject> pressed_;
  std::vector<Behaviour*> behaviours_;  // kept storage: a drag calls every frame
  std::vector<Ref<Behaviour>> targets_;
};

}  // namespace engine
