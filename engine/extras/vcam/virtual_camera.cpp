/*
 * Works out where a virtual camera wants to be and moves its transform there, at once or damped.
 * UpdatePose takes the target pose from WantedPose and blends from the current transform, so the
 * transform itself carries the damping state between frames. Priority changes and enabling go
 * through the VirtualCameraSystem, which ranks the cameras.
 */
#include "engine/extras/vcam/virtual_camera.h"

#include <cmath>

#include "engine/core/math/mathf.h"
#include "engine/extras/vcam/virtual_camera_system.h"

namespace engine {

namespace {
// Fraction of the gap closed in dt when 99% of it closes in `damping` seconds.
float DampFactor(float damping, float dt) {
  if (damping <= 0 || dt <= 0) return 1.0f;
  constexpr float kLogResidual = 4.60517f;  // -ln(0.01)
  // Exponential decay makes the result independent of frame rate: two steps of 0.05 s leave the
  // same gap as one of 0.1 s. With a damping of 1 s and dt of 0.1 s the factor is about 0.37.
  return 1.0f - std::exp(-kLogResidual * dt / damping);
}
}  // namespace

float VirtualCamera::Damp::For(float dampingNow, float deltaTimeNow) {
  if (dampingNow != damping || deltaTimeNow != deltaTime) {
    damping = dampingNow;
    deltaTime = deltaTimeNow;
    factor = DampFactor(dampingNow, deltaTimeNow);
  }
  return factor;
}

void VirtualCamera::SetPriority(int priority) {
  // Setting the same value again must not count as raising, or repeated calls would put this
  // camera ahead of its equals.
  if (priority == priority_) return;
  priority_ = priority;
  if (VirtualCameraSystem* system = VirtualCameraSystem::Current()) system->Raise(*this);
}

void VirtualCamera::WantedPose(Vector3& position, Quaternion& rotation) const {
  position = transform()->position();
  rotation = transform()->rotation();
  if (const Transform* target = follow_.get()) {
    switch (binding_) {
      case FollowBinding::WorldSpace:
        position = target->position() + followOffset_;
        break;
      case FollowBinding::LockToTarget:
        position = target->position() + target->rotation() * followOffset_;
        break;
      case FollowBinding::LockToTargetWithWorldUp: {
        const Vector3 f = target->forward();
        // Only the horizontal part of the forward vector is used, so the target's pitch does not
        // swing the offset. A forward of (1, 0, 0) gives a heading of 90 degrees.
        const Quaternion heading = Quaternion::Euler(0, std::atan2(f.x, f.z) * Mathf::Rad2Deg, 0);
        position = target->position() + heading * followOffset_;
        break;
      }
    }
  }
  if (const Transform* target = lookAt_.get()) {
    // Measured from the wanted position, so the follow step has to come first. If the target sits
    // at that position there is no direction to face, and the rotation stays as it was.
    const Vector3 towards = target->position() - position;
    if (towards.sqrMagnitude() > 1e-10f) rotation = Quaternion::LookRotation(towards);
  }
}

void VirtualCamera::UpdatePose(float deltaTime, bool continuing) {
  Vector3 position;
  Quaternion rotation;
  WantedPose(position, rotation);
  // Without this condition, a camera that has just gone live would glide in from its old pose.
  if (continuing) {
    position = Vector3::LerpUnclamped(transform()->position(), position, positionDamp_.For(positionDamping_, deltaTime));
    rotation = Quaternion::Slerp(transform()->rotation(), rotation, rotationDamp_.For(rotationDamping_, deltaTime));
  }
  transform()->SetPositionAndRotation(position, rotation);
}

void VirtualCamera::OnEnable() {
  if (VirtualCameraSystem* system = VirtualCameraSystem::Current()) system->Enabled(*this);
}

void VirtualCamera::OnDisable() {
  if (VirtualCameraSystem* system = VirtualCameraSystem::Current()) system->Disabled(*this);
}

}  // namespace engine
