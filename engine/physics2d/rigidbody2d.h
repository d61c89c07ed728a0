#pragma once
#include <cstdint>

#include "engine/core/math/vector2.h"
#include "engine/core/object/behaviour.h"

namespace engine {

namespace detail {
class Physics2DEngine;
}

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class RigidbodyConstraints2D { None = 0, FreezeRotation = 4 };

// A body the 2D physics moves, carrying the colliders of its object and of descendants that have
// no closer body.
//   Dynamic:   falls under gravity (times gravityScale), is pushed by contacts and forces, and
//              writes its pose (x, y, rotation about z) back to the transform after each step.
//   Kinematic: moves only by its velocity or MovePosition / MoveRotation (writing its pose back
//              too), and pushes dynamic bodies without being pushed.
//   Static:    never moves by itself.
// Every type follows its transform when something else moves the transform: the body is put
// there before the next step (a dynamic body keeps its velocity).
// A disabled Rigidbody2D (or one on an inactive object) is not there: its colliders count as
// colliders without a body. With simulated false the body and its colliders leave the
// simulation and the queries; their touching pairs end with Exit.
// Velocity and position are those of the last step; setters take effect at the next one.
class Rigidbody2D : public Behaviour {
 public:
  Rigidbody2D() = default;
  explicit Rigidbody2D(RigidbodyType2D type) : bodyType_(type) {}
  Rigidbody2D(const Rigidbody2D& other);
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type) { bodyType_ = type; }
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // Defaults to 1; values below 0.0001 are raised to it.
  float mass() const { return mass_; }
  void SetMass(float mass);
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated) { simulated_ = simulated; }
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints) { constraints_ = constraints; }
  bool freezeRotation() const { return constraints_ == RigidbodyConstraints2D::FreezeRotation; }
  void SetFreezeRotation(bool freeze) {
    constraints_ = freeze ? RigidbodyConstraints2D::FreezeRotation : RigidbodyConstraints2D::None;
  }

  // World units per second; ignored on static bodies.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(float degreesPerSecond);

  // The body's pose at the last step (its transform's until it has been simulated).
  Vector2 position() const;
  float rotation() const;  // degrees about z

  // Force acts over the next step; Impulse changes the velocity at once. Dynamic bodies only.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  // Moves the body there during the next step (through a velocity, so it pushes what is in the
  // way); its own velocity is kept. A static body is put there.
  void MovePosition(Vector2 position);
  void MoveRotation(float angleDegrees);

 protected:
  void OnEnable() final;
  void OnDisable() final;

 private:
  friend class detail::Physics2DEngine;
  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;
  bool simulated_ = true;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  Vector2 velocity_;
  float angularVelocity_ = 0.0f;
  bool velocityDirty_ = false;
  bool angularVelocityDirty_ = false;
  Vector2 pendingForce_;
  bool hasMoveTarget_ = false;
  Vector2 moveTarget_;
  bool hasRotateTarget_ = false;
  float rotateTarget_ = 0.0f;
  bool simulatedPose_ = false;  // position_ / rotation_ come from the body
  Vector2 position_;
  float rotation_ = 0.0f;
  detail::Physics2DEngine* engine_ = nullptr;  // set while registered
  uint64_t physicsId_ = 0;
};

}  // namespace engine
