/*
 * Holds a body's settings and the requests made between steps as plain fields, which the physics
 * engine reaches as a friend. Setters drop non-finite input with a warning, then store the value,
 * some also raising a flag beside it. Enabling registers the body with the current World's engine;
 * disabling or destroying it takes it out again.
 */
#include "engine/physics2d/rigidbody2d.h"

#include <cmath>

#include "engine/core/log/debug.h"
#include "engine/core/math/mathf.h"
#include "engine/core/object/transform.h"
#include "engine/core/world/world.h"
#include "engine/physics2d/detail/physics2d_engine.h"
#include "engine/physics2d/detail/shape_tools.h"
#include "engine/physics2d/physics2d_world.h"

namespace engine {

namespace {

bool Accept(bool finite, const char* what) {
  if (!finite) Debug::LogWarning(std::string("Rigidbody2D: ignored a non-finite ") + what);
  return finite;
}

}  // namespace

// A copy starts unregistered, with nothing pending.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Behaviour(other),
      bodyType_(other.bodyType_),
      gravityScale_(other.gravityScale_),
      mass_(other.mass_),
      simulated_(other.simulated_),
      constraints_(other.constraints_),
      velocity_(other.velocity_),
      angularVelocity_(other.angularVelocity_) {}

Rigidbody2D::~Rigidbody2D() {
  // engine_ is set only while registered, so a body that OnDisable already took out is not removed
  // again.
  if (engine_) engine_->Remove(*this);
}

void Rigidbody2D::OnEnable() {
  if (World* world = World::current()) world->System<Physics2DWorld>().engine().Add(*this);
}

void Rigidbody2D::OnDisable() {
  if (engine_) engine_->Remove(*this);
  // From here position() and rotation() read the transform again instead of the last simulated
  // pose.
  simulatedPose_ = false;
}

void Rigidbody2D::SetGravityScale(float scale) {
  if (Accept(detail::IsFinite(scale), "gravity scale")) gravityScale_ = scale;
}

void Rigidbody2D::SetMass(float mass) {
  // The floor keeps the division in AddForce away from zero: a mass of 0 or -3 is stored as
  // 0.0001.
  if (Accept(detail::IsFinite(mass), "mass")) mass_ = mass < 0.0001f ? 0.0001f : mass;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  if (!Accept(detail::IsFinite(velocity), "velocity")) return;
  velocity_ = velocity;
  velocityDirty_ = true;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!Accept(detail::IsFinite(degreesPerSecond), "angular velocity")) return;
  angularVelocity_ = degreesPerSecond;
  angularVelocityDirty_ = true;
}

Vector2 Rigidbody2D::position() const {
  if (simulatedPose_) return position_;
  return detail::FrameOf(*transform()).position;
}

float Rigidbody2D::rotation() const {
  if (simulatedPose_) return rotation_;
  // The frame's angle is in radians, while rotation_ is already in degrees.
  return detail::FrameOf(*transform()).angle * Mathf::Rad2Deg;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // Accept runs first, so a non-finite force is reported even on a body that is not dynamic.
  if (!Accept(detail::IsFinite(force), "force") || bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force) {
    // Forces add up: (1, 0) then (0, 2) leaves (1, 2) pending.
    pendingForce_ += force;
    return;
  }
  // Uses the mass at the time of the call: an impulse of (10, 0) on mass 2 adds (5, 0).
  velocity_ += force / mass_;
  velocityDirty_ = true;
}

void Rigidbody2D::MovePosition(Vector2 position) {
  if (!Accept(detail::IsFinite(position), "position")) return;
  // A separate flag is needed because any position, (0, 0) included, is a valid target. A second
  // call replaces the first.
  hasMoveTarget_ = true;
  moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float angleDegrees) {
  if (!Accept(detail::IsFinite(angleDegrees), "rotation")) return;
  hasRotateTarget_ = true;
  rotateTarget_ = angleDegrees;
}

}  // namespace engine
