#pragma once
#include <cstdint>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object/behaviour.h"
#include "engine/core/object/ref.h"
#include "engine/core/object/transform.h"

namespace engine {

// The lens a virtual camera gives the real camera while it is live.
struct LensSettings {
  float fieldOfView = 60.0f;  // vertical, degrees (perspective cameras)
  float orthographicSize = 5.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
};

// How the follow offset is read.
enum class FollowBinding {
  WorldSpace,               // in world axes
  LockToTarget,             // in the follow target's axes
  LockToTargetWithWorldUp,  // in the target's axes, turning with its heading only
};

// A camera pose that a CameraBrain may put on its camera. Among the live virtual cameras (enabled
// on an active object) the one with the highest priority drives; on equal priorities, the one
// raised or enabled most recently (enabling it, or changing its priority to another value, counts
// as raising it). See camera_brain.h.
//
// Pose: without a follow target, its own transform's. With one, the target's position plus the
// follow offset (read as the binding says); with a look-at target, it turns to face it. While it
// is live, its own transform is moved to that pose each frame.
class VirtualCamera : public Behaviour {
 public:
  int priority() const { return priority_; }
  void SetPriority(int priority);

  Ref<Transform> follow() const { return follow_; }
  void SetFollow(Transform* target) { follow_ = target; }
  Ref<Transform> lookAt() const { return lookAt_; }
  void SetLookAt(Transform* target) { lookAt_ = target; }

  Vector3 followOffset() const { return followOffset_; }
  void SetFollowOffset(Vector3 offset) { followOffset_ = offset; }
  FollowBinding binding() const { return binding_; }
  void SetBinding(FollowBinding binding) { binding_ = binding; }
  // Seconds to close most (99%) of the gap to the wanted pose; 0 snaps. Damping applies only
  // while the camera stays live: a camera that becomes live cuts to its pose.
  float positionDamping() const { return positionDamping_; }
  void SetPositionDamping(float seconds) { positionDamping_ = seconds; }
  float rotationDamping() const { return rotationDamping_; }
  void SetRotationDamping(float seconds) { rotationDamping_ = seconds; }

  LensSettings& lens() { return lens_; }
  const LensSettings& lens() const { return lens_; }

  // When it was last raised or enabled, on the World's sequence; higher is more recent.
  uint64_t activationSequence() const { return activationSequence_; }

  // The pose it wants now, from its targets (no damping).
  void WantedPose(Vector3& position, Quaternion& rotation) const;
  // Moves its transform to the wanted pose, damped from its current one when `continuing`.
  void UpdatePose(float deltaTime, bool continuing);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class VirtualCameraSystem;
  int priority_ = 10;
  Ref<Transform> follow_;
  Ref<Transform> lookAt_;
  Vector3 followOffset_{0, 0, -10};
  FollowBinding binding_ = FollowBinding::LockToTargetWithWorldUp;
  float positionDamping_ = 0.0f;
  float rotationDamping_ = 0.0f;
  LensSettings lens_;
  uint64_t activationSequence_ = 0;

  // The damping factor last worked out (an exp) for a damping and frame time; frames are
  // mostly the same length, so it is mostly reused.
  struct Damp {
    float damping = -1, deltaTime = -1, factor = 1;
    float For(float damping, float deltaTime);
  };
  Damp positionDamp_;
  Damp rotationDamp_;
};

}  // namespace engine
