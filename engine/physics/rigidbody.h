#pragma once
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object/behaviour.h"

namespace engine {

namespace detail {
struct BodyProxy;
class PhysicsScene;
}  // namespace detail

enum class ForceMode {
  Force,           // mass * distance / time^2, spread over the step
  Acceleration,    // distance / time^2, whatever the mass
  Impulse,         // mass * distance / time, at once
  VelocityChange,  // distance / time, whatever the mass
};

// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

// A body moved by the physics simulation; the colliders on its object and its descendants (up to
// the next Rigidbody) are its shape. It acts while enabled and active in the hierarchy.
//
// Dynamic bodies write their pose to the transform after each step; a transform moved by other
// code teleports the body at the next step. Kinematic bodies follow their transform (or
// MovePosition / MoveRotation) and push dynamic bodies without being pushed. The centre of mass is
// the object's origin. Forces, impulses and velocity changes are gathered and applied at the next
// step; velocity and angular velocity (radians per second) read and write at once. Non-finite
// arguments are ignored with a warning.
class Rigidbody : public Behaviour {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);  // kept at least 1e-7
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  // Linear damping per second (velocity shrinks by drag * dt each step); angular alike.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);
  // Stored only: poses are written once per step.
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }

  Vector3 velocity() const;
  void SetVelocity(Vector3 velocity);
  Vector3 angularVelocity() const;
  void SetAngularVelocity(Vector3 velocity);

  // Ignored by kinematic bodies.
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  // Where the next step puts the body (kinematic bodies move there, sweeping what is in the way).
  void MovePosition(Vector3 position);
  void MoveRotation(Quaternion rotation);
  // The body's pose in the simulation (its transform's until it has been simulated).
  Vector3 position() const;
  Quaternion rotation() const;

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // Copies this type's own settings from `other` (for component copies between objects).
  void CopyPublicState(const Rigidbody& other);

  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class detail::PhysicsScene;
  void Changed();
  bool Accept(bool finite, const char* what);  // warns once about bad input

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool warnedBadInput_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;

  // Until the body is simulated, and for kinematic bodies, these hold the values.
  Vector3 velocity_;
  Vector3 angularVelocity_;
  // Gathered by mode until the next step, linear and angular.
  struct Pending {
    Vector3 force, acceleration, impulse, velocityChange;
  };
  Pending linear_;
  Pending angular_;
  bool hasMovePosition_ = false;
  bool hasMoveRotation_ = false;
  Vector3 movePosition_;
  Quaternion moveRotation_;
  bool wantsSleep_ = false;

  detail::BodyProxy* proxy_ = nullptr;  // set while the physics world holds this body
  detail::BodyProxy* kept_ = nullptr;   // while switched off: its Bullet body, kept for its return
};

}  // namespace engine
