/*
 * Copies the pose and lens of the chosen virtual camera onto the Camera beside it. ManualUpdate
 * asks the VirtualCameraSystem for the winner, lets it update its own transform, and only then
 * reads that transform. Enabling registers the brain with the system, which skips it while it is
 * disabled.
 */
#include "engine/extras/vcam/camera_brain.h"

#include "engine/core/api/time.h"
#include "engine/core/object/game_object.h"
#include "engine/extras/vcam/virtual_camera.h"
#include "engine/extras/vcam/virtual_camera_system.h"
#include "engine/render/camera/camera.h"

namespace engine {

VirtualCamera* CameraBrain::ActiveVirtualCamera() const { return active_.get(); }

Camera* CameraBrain::outputCamera() const {
  const uint64_t components = gameObject()->componentsVersion();
  // A separate flag records that the lookup was made, so finding no Camera is remembered too.
  if (!cameraFound_ || components != cameraFoundAt_) {
    camera_ = GetComponent<Camera>();
    cameraFoundAt_ = components;
    cameraFound_ = true;
  }
  return camera_.get();
}

void CameraBrain::ManualUpdate() {
  Camera* camera = outputCamera();
  VirtualCameraSystem* system = VirtualCameraSystem::Current();
  if (!camera || !system) return;
  VirtualCamera* live = system->Highest(camera->cullingMask());
  // Must be worked out before active_ is overwritten. A frame with no live camera clears active_,
  // so the next one to go live cuts to its pose instead of damping.
  const bool continuing = live && active_.get() == live;
  active_ = live;
  if (!live) return;

  live->UpdatePose(Time::deltaTime(), continuing);
  camera->transform()->SetPositionAndRotation(live->transform()->position(), live->transform()->rotation());
  const LensSettings& lens = live->lens();
  camera->SetFieldOfView(lens.fieldOfView);
  camera->SetOrthographicSize(lens.orthographicSize);
  camera->SetNearClipPlane(lens.nearClipPlane);
  camera->SetFarClipPlane(lens.farClipPlane);
}

void CameraBrain::OnEnable() {
  if (VirtualCameraSystem* system = VirtualCameraSystem::Current()) system->AddBrain(*this);
}

}  // namespace engine
