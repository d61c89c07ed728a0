/*
 * Keeps a body's settings and queued input in the component and passes them on to Bullet through
 * the physics scene. Most setters store a value and then call Changed, which reaches the scene
 * only while proxy_ is set. Velocity, sleep and wake calls act on the Bullet body at once when
 * Dynamic finds one, and otherwise leave the value in the component. Forces and move targets just
 * gather here until the next step takes them.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <string>

#include "engine/core/log/debug.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/physics_scene.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {
// Bullet reads a mass of zero as a static body, so a small positive floor keeps a dynamic body
// dynamic.
constexpr float kMinMass = 1e-7f;

// The Bullet body while the component's body is simulated (not kinematic).
btRigidBody* Dynamic(const Rigidbody& r, const detail::BodyProxy* proxy) {
  // The proxy has a kinematic flag of its own beside the component's setting; if either is set,
  // callers fall back to the values stored in the component.
  if (!proxy || proxy->kinematic || r.isKinematic()) return nullptr;
  return detail::PhysicsScene::BulletBody(r);
}
}  // namespace

// A copy has the settings, not the state of the simulation.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      constraints_(other.constraints_),
      interpolation_(other.interpolation_) {}

// A switched-off body has no proxy_ but may still have a Bullet body in kept_. Either way the
// scene must discard it, or it would hold on to a dead component.
Rigidbody::~Rigidbody() {
  if (proxy_) {
    proxy_->scene->Discard(*this);
  } else if (kept_) {
    kept_->scene->Discard(*this);
  }
}

void Rigidbody::OnEnable() {
  if (World* world = World::current()) world->System<PhysicsWorld>().scene().Add(*this);
}

// Remove, unlike the destructor's Discard, lets the scene keep the Bullet body for the next
// OnEnable.
void Rigidbody::OnDisable() {
  if (proxy_) proxy_->scene->Remove(*this);
}

void Rigidbody::Changed() {
  if (proxy_) proxy_->scene->Changed(*this);
}

// The caller does the finiteness test, so one function serves floats, vectors and rotations. The
// warning flag is shared by all of them: after a bad mass has been logged, a bad force is dropped
// silently.
bool Rigidbody::Accept(bool finite, const char* what) {
  if (finite) return true;
  if (!warnedBadInput_) {
    warnedBadInput_ = true;
    Debug::LogWarning(std::string("Rigidbody on '") + (gameObject() ? gameObject()->name() : "?") + "': ignored a non-finite " + what);
  }
  return false;
}

void Rigidbody::SetMass(float mass) {
  if (!Accept(detail::IsFinite(mass), "mass")) return;
  // Zero and negative masses both become 1e-7. NaN has to be refused beforehand, because
  // std::max(NaN, kMinMass) returns NaN.
  mass_ = std::max(mass, kMinMass);
  Changed();
}

void Rigidbody::SetUseGravity(bool use) {
  // An unchanged value returns early and spares the scene an update.
  if (useGravity_ == use) return;
  useGravity_ = use;
  Changed();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  Changed();
}

void Rigidbody::SetDrag(float drag) {
  if (!Accept(detail::IsFinite(drag), "drag")) return;
  // A negative drag would add speed instead of taking it away, so -2 is stored as 0.
  drag_ = std::max(0.0f, drag);
}

void Rigidbody::SetAngularDrag(float drag) {
  if (!Accept(detail::IsFinite(drag), "angular drag")) return;
  angularDrag_ = std::max(0.0f, drag);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  Changed();
}

// While Bullet simulates the body its own velocity is the current one, and velocity_ may be long
// out of date.
Vector3 Rigidbody::velocity() const {
  if (btRigidBody* body = Dynamic(*this, proxy_)) return detail::FromBt(body->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
  if (!Accept(detail::IsFinite(velocity), "velocity")) return;
  velocity_ = velocity;
  if (btRigidBody* body = Dynamic(*this, proxy_)) {
    // The factor scales each axis, so a blocked axis stays still: with a factor of (1, 0, 1), a
    // velocity of (2, 5, 3) becomes (2, 0, 3).
    body->setLinearVelocity(detail::ToBt(velocity) * body->getLinearFactor());
    // Bullet does not move a sleeping body, so without this the new velocity would have no effect.
    body->activate(true);
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (btRigidBody* body = Dynamic(*this, proxy_)) return detail::FromBt(body->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
  if (!Accept(detail::IsFinite(velocity), "angular velocity")) return;
  angularVelocity_ = velocity;
  if (btRigidBody* body = Dynamic(*this, proxy_)) {
    body->setAngularVelocity(detail::ToBt(velocity) * body->getAngularFactor());
    body->activate(true);
  }
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (!Accept(detail::IsFinite(force), "force")) return;
  // Each mode has its own sum because mass and step length enter differently into each. Calls add
  // up: two forces of (0, 10, 0) before a step leave (0, 20, 0).
  switch (mode) {
    case ForceMode::Force: linear_.force += force; break;
    case ForceMode::Acceleration: linear_.acceleration += force; break;
    case ForceMode::Impulse: linear_.impulse += force; break;
    case ForceMode::VelocityChange: linear_.velocityChange += force; break;
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (!Accept(detail::IsFinite(torque), "torque")) return;
  switch (mode) {
    case ForceMode::Force: angular_.force += torque; break;
    case ForceMode::Acceleration: angular_.acceleration += torque; break;
    case ForceMode::Impulse: angular_.impulse += torque; break;
    case ForceMode::VelocityChange: angular_.velocityChange += torque; break;
  }
}

void Rigidbody::MovePosition(Vector3 position) {
  if (!Accept(detail::IsFinite(position), "position")) return;
  // The flag marks a pending target, since any position, zero included, is a valid one. A second
  // call before the step replaces the first.
  hasMovePosition_ = true;
  movePosition_ = position;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
  if (!Accept(detail::IsFinite(rotation), "rotation")) return;
  hasMoveRotation_ = true;
  moveRotation_ = rotation.normalized();
}

Vector3 Rigidbody::position() const {
  // Asks for the Bullet body directly instead of through Dynamic, so kinematic bodies report their
  // simulated pose too.
  if (btRigidBody* body = detail::PhysicsScene::BulletBody(*this)) return detail::FromBt(body->getWorldTransform().getOrigin());
  return transform() ? transform()->position() : Vector3::zero();
}

Quaternion Rigidbody::rotation() const {
  if (btRigidBody* body = detail::PhysicsScene::BulletBody(*this)) return detail::FromBt(body->getWorldTransform().getRotation());
  return transform() ? transform()->rotation() : Quaternion::identity();
}

void Rigidbody::Sleep() {
  // The request is noted first and cleared again if a live body can be put to sleep right now;
  // otherwise it stays set until the body is simulated.
  wantsSleep_ = true;
  if (btRigidBody* body = Dynamic(*this, proxy_)) {
    wantsSleep_ = false;
    // Clearing both velocities keeps the body from resuming its old motion when it wakes.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::WakeUp() {
  // Also cancels a Sleep that is still waiting for the body to be simulated.
  wantsSleep_ = false;
  if (btRigidBody* body = Dynamic(*this, proxy_)) body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  if (btRigidBody* body = Dynamic(*this, proxy_)) return body->getActivationState() == ISLAND_SLEEPING;
  return wantsSleep_;
}

// Goes through the setters so that the scene hears of the changes. Velocities, gathered forces and
// move targets stay as they are.
void Rigidbody::CopyPublicState(const Rigidbody& other) {
  SetMass(other.mass_);
  SetDrag(other.drag_);
  SetAngularDrag(other.angularDrag_);
  SetUseGravity(other.useGravity_);
  SetIsKinematic(other.isKinematic_);
  SetConstraints(other.constraints_);
  SetInterpolation(other.interpolation_);
}

}  // namespace engine
