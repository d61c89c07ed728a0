#pragma once
#include "engine/core/math/vector3.h"
#include "engine/core/object/behaviour.h"
#include "engine/core/object/ref.h"

namespace engine {

class Rigidbody;
namespace detail {
struct JointProxy;
class PhysicsScene;
}  // namespace detail

// A ball-and-socket joint with twist and swing limits, as ragdoll bones use. It joins the
// Rigidbody on its own object to `connectedBody` (or to a fixed point in the world when that is
// none) at `anchor`, a point in the object's local space. `axis` is the twist axis and
// `swingAxis` the axis of swing 1, both local; swing 2 turns about their cross product. Limits are
// in degrees. The joint is set up from the poses the bodies have when it first acts (and again
// after any of its settings change); without a Rigidbody on its object it does nothing. The two
// joined bodies do not collide with each other unless enableCollision is set.
class CharacterJoint : public Behaviour {
 public:
  CharacterJoint() = default;
  CharacterJoint(const CharacterJoint& other);
  ~CharacterJoint() override;

  Rigidbody* connectedBody() const;
  void SetConnectedBody(Rigidbody* body);
  Vector3 anchor() const { return anchor_; }
  void SetAnchor(Vector3 anchor);
  Vector3 axis() const { return axis_; }
  void SetAxis(Vector3 axis);
  Vector3 swingAxis() const { return swingAxis_; }
  void SetSwingAxis(Vector3 axis);
  float lowTwistLimit() const { return lowTwist_; }
  float highTwistLimit() const { return highTwist_; }
  void SetTwistLimits(float low, float high);
  float swing1Limit() const { return swing1_; }
  float swing2Limit() const { return swing2_; }
  void SetSwingLimits(float swing1, float swing2);
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);

  // Copies this type's own settings from `other`, the connected body included (for component
  // copies between objects).
  void CopyPublicState(const CharacterJoint& other);

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class detail::PhysicsScene;
  void Changed();

  Ref<Rigidbody> connectedBody_;
  Vector3 anchor_;
  Vector3 axis_ = Vector3::right();
  Vector3 swingAxis_ = Vector3::up();
  float lowTwist_ = -20.0f;
  float highTwist_ = 70.0f;
  float swing1_ = 40.0f;
  float swing2_ = 40.0f;
  bool enableCollision_ = false;
  detail::JointProxy* proxy_ = nullptr;
};

}  // namespace engine
