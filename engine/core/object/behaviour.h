#pragma once
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/coroutine/coroutine.h"
#include "engine/core/object/component.h"
#include "engine/core/object/named_operations.h"

namespace engine {

class Collision;
class Collider;
class Collision2D;
class Collider2D;

// A component with an enabled flag and the lifecycle the World calls:
//   Awake        once, when the object is first active in the hierarchy (even if disabled);
//   OnEnable     each time it becomes enabled and active in the hierarchy;
//   Start        once, at the start of the first frame after it was first enabled, before any
//                FixedUpdate or Update of it;
//   FixedUpdate  every fixed step; Update and LateUpdate every frame (enabled and started only);
//   OnDisable    each time it stops being enabled and active in the hierarchy;
//   OnDestroy    when destroyed, if Awake ran.
// Within a phase, behaviours run by (ExecutionOrder(), creation sequence).
class Behaviour;
namespace detail {
// True when T declares OnBecameVisible or OnBecameInvisible itself (or through a base between it
// and Behaviour): naming the member then gives a pointer into that class, not into Behaviour.
// A declaration out of reach (a private override) counts as one.
template <class T>
constexpr bool DeclaresVisibilityCallback() {
  if constexpr (requires { &T::OnBecameVisible; &T::OnBecameInvisible; }) {
    using Base = void (Behaviour::*)();
    return !std::is_same_v<decltype(&T::OnBecameVisible), Base> ||
           !std::is_same_v<decltype(&T::OnBecameInvisible), Base>;
  } else {
    return true;
  }
}
// The same for the 3D contact callbacks (OnTrigger*, OnCollision*).
template <class T>
constexpr bool DeclaresContactCallback() {
  if constexpr (requires {
                  &T::OnTriggerEnter; &T::OnTriggerStay; &T::OnTriggerExit;
                  &T::OnCollisionEnter; &T::OnCollisionStay; &T::OnCollisionExit;
                }) {
    using Trigger = void (Behaviour::*)(Collider*);
    using Hit = void (Behaviour::*)(const Collision&);
    return !std::is_same_v<decltype(&T::OnTriggerEnter), Trigger> ||
           !std::is_same_v<decltype(&T::OnTriggerStay), Trigger> ||
           !std::is_same_v<decltype(&T::OnTriggerExit), Trigger> ||
           !std::is_same_v<decltype(&T::OnCollisionEnter), Hit> ||
           !std::is_same_v<decltype(&T::OnCollisionStay), Hit> || !std::is_same_v<decltype(&T::OnCollisionExit), Hit>;
  } else {
    return true;
  }
}

// Bits of the per-frame calls a behaviour class declares itself (or through a base between it and
// Behaviour), so that the World calls only those. A declaration out of reach counts as one.
enum UpdatePhase : uint8_t { kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4, kAllUpdatePhases = 7 };
template <class T>
constexpr uint8_t DeclaredUpdatePhases() {
  using Base = void (Behaviour::*)();
  uint8_t phases = kAllUpdatePhases;
  if constexpr (requires { &T::FixedUpdate; }) {
    if constexpr (std::is_same_v<decltype(&T::FixedUpdate), Base>) phases &= ~kFixedUpdatePhase;
  }
  if constexpr (requires { &T::Update; }) {
    if constexpr (std::is_same_v<decltype(&T::Update), Base>) phases &= ~kUpdatePhase;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (std::is_same_v<decltype(&T::LateUpdate), Base>) phases &= ~kLateUpdatePhase;
  }
  return phases;
}
}  // namespace detail

class Behaviour : public Component {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour& other);
  ~Behaviour() override = default;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool isActiveAndEnabled() const { return enabledState_; }

  // Runs the routine at once up to its first wait; it is stopped when this behaviour's object is
  // deactivated or destroyed (not when the behaviour is only disabled). Starting one on an
  // inactive object logs an error and returns an empty reference.
  CoroutineRef StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineRef routine);
  void StopAllCoroutines();

  // Calls the named operation of this behaviour; false if it has none of that name.
  bool CallOperation(std::string_view name, const OperationArg& arg = {});
  virtual const NamedOperations* Operations() const { return nullptr; }

  // Lower runs earlier within each phase. Read once when the behaviour is added.
  virtual int ExecutionOrder() const { return 0; }

  // Lifecycle, called by the World.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}

  // Physics callbacks, delivered after the step by the physics layers.
  virtual void OnTriggerEnter(Collider* /*other*/) {}
  virtual void OnTriggerStay(Collider* /*other*/) {}
  virtual void OnTriggerExit(Collider* /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

  // Pointer on a collider under the main camera (press, drag, release; see the render layer).
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}

  // Renderer visibility, from the frustum test of every enabled camera. Only objects with a
  // behaviour whose class declares one of these are tested (see listensForVisibility()).
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}
  // Whether this behaviour's class (or a base below Behaviour) declares a visibility callback;
  // worked out from the type when the component is added.
  bool listensForVisibility() const { return listensForVisibility_; }
  // The same for the 3D contact callbacks: physics calls only behaviours that declare one.
  bool listensForContacts() const { return listensForContacts_; }

 private:
  friend class World;
  friend class GameObject;
  friend class CoroutineScheduler;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledState_ = false;  // OnEnable ran without a matching OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  bool inUpdateList_ = false;
  bool updateAddPending_ = false;  // waiting in the World's list of additions
  bool listensForVisibility_ = false;
  bool listensForContacts_ = false;
  uint8_t updatePhases_ = detail::kAllUpdatePhases;  // set from the type when added
  int executionOrder_ = 0;
  int coroutineCount_ = 0;
};

}  // namespace engine
