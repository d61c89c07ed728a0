#pragma once
#include <cstdint>

#include "engine/core/object/behaviour.h"
#include "engine/core/object/ref.h"

namespace engine {

class Camera;
class VirtualCamera;

// Sits next to a Camera and lets the live virtual camera drive it: every frame, after every
// LateUpdate, the highest-priority live virtual camera on a layer the camera sees (its culling
// mask) gives the camera its pose and lens. Switching is a cut (no blends). With no live virtual
// camera the camera is left alone.
class CameraBrain : public Behaviour {
 public:
  // The virtual camera that drove the camera at the last update, or none.
  VirtualCamera* ActiveVirtualCamera() const;
  Camera* outputCamera() const;

  // Chooses and applies now (the VirtualCameraSystem calls it once a frame).
  void ManualUpdate();

  void OnEnable() override;

 private:
  Ref<VirtualCamera> active_;
  // The camera found on the object, looked up again only when its components changed.
  mutable Ref<Camera> camera_;
  mutable uint64_t cameraFoundAt_ = 0;
  mutable bool cameraFound_ = false;
};

}  // namespace engine
