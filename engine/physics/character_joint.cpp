/*
 * Keeps a joint's settings and its registration with a physics scene. Enabling adds the joint to
 * the current World's scene; disabling, destruction and the setters reach the scene through proxy_
 * instead. While proxy_ is null, the setters just store their values.
 */
#include "engine/physics/character_joint.h"

#include "engine/core/world/world.h"
#include "engine/physics/detail/physics_scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// A copy has the settings; Instantiate remaps connectedBody to the copied body.
CharacterJoint::CharacterJoint(const CharacterJoint& other)
    : Behaviour(other),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      axis_(other.axis_),
      swingAxis_(other.swingAxis_),
      lowTwist_(other.lowTwist_),
      highTwist_(other.highTwist_),
      swing1_(other.swing1_),
      swing2_(other.swing2_),
      enableCollision_(other.enableCollision_) {}

CharacterJoint::~CharacterJoint() {
  // Going through proxy_ rather than World::current() reaches the scene that holds the joint even
  // if another World, or none, is current by now.
  if (proxy_) proxy_->scene->Remove(*this);
}

void CharacterJoint::OnEnable() {
  if (World* world = World::current()) world->System<PhysicsWorld>().scene().Add(*this);
}

void CharacterJoint::OnDisable() {
  if (proxy_) proxy_->scene->Remove(*this);
}

void CharacterJoint::Changed() {
  if (proxy_) proxy_->scene->Changed(*this);
}

Rigidbody* CharacterJoint::connectedBody() const { return connectedBody_.get(); }

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
  connectedBody_ = body;
  Changed();
}

void CharacterJoint::SetAnchor(Vector3 anchor) {
  anchor_ = anchor;
  Changed();
}

void CharacterJoint::SetAxis(Vector3 axis) {
  axis_ = axis;
  Changed();
}

void CharacterJoint::SetSwingAxis(Vector3 axis) {
  swingAxis_ = axis;
  Changed();
}

void CharacterJoint::SetTwistLimits(float low, float high) {
  // Both limits are stored before the single notification, so the scene is not told of a
  // half-updated pair.
  lowTwist_ = low;
  highTwist_ = high;
  Changed();
}

void CharacterJoint::SetSwingLimits(float swing1, float swing2) {
  swing1_ = swing1;
  swing2_ = swing2;
  Changed();
}

void CharacterJoint::SetEnableCollision(bool enable) {
  enableCollision_ = enable;
  Changed();
}

void CharacterJoint::CopyPublicState(const CharacterJoint& other) {
  // Using the setters instead of assigning the fields lets a registered joint report its new
  // settings. The connected body is taken over as it is, with no remapping to a copied one.
  SetConnectedBody(other.connectedBody());
  SetAnchor(other.anchor_);
  SetAxis(other.axis_);
  SetSwingAxis(other.swingAxis_);
  SetTwistLimits(other.lowTwist_, other.highTwist_);
  SetSwingLimits(other.swing1_, other.swing2_);
  SetEnableCollision(other.enableCollision_);
}

}  // namespace engine
