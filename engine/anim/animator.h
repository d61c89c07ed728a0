#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_state_info.h"
#include "engine/core/object/behaviour.h"
#include "engine/core/object/ref.h"

namespace engine {

namespace detail {
class ClipPose;
}

// Runs an AnimatorController on its object: parameters, the current state, its clip's curves
// and events, and the transitions between states. The AnimatorSystem updates every active and
// enabled animator once a frame, after the tweens and before LateUpdate:
//   1. a pending Play, or the default state after binding, is entered (OnStateEnter);
//   2. the state's time advances by the frame's delta x speed x state speed (x its speed
//      parameter; a product that is not finite leaves it where it is); the clip's curves are written and the events passed over are sent, each once
//      per pass over its time: when a frame jumps past several, in time order, and again in each
//      loop; none when the time stands still;
//   3. OnStateUpdate;  4. at most one transition fires: OnStateExit, then the next state is
//      entered (OnStateEnter) and its curves written at its start.
//
// Binding (a controller set, Rebind, or enabling after a disable) resets the parameters to
// their defaults and the state to the default state. Setting or reading a parameter that does
// not exist, or of another type, and playing a missing state log a warning and change nothing.
// Without a controller the animator does nothing; the first parameter access then warns once.
class Animator : public Behaviour {
 public:
  Animator();
  explicit Animator(AnimatorControllerPtr controller);
  // Copies the controller and settings; the copy starts from the default state.
  Animator(const Animator& other);
  ~Animator() override;

  const AnimatorControllerPtr& runtimeAnimatorController() const { return controller_; }
  // Binds the new controller (none unbinds: no state, nothing written).
  void SetController(AnimatorControllerPtr controller);

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // True: advance by unscaled frame time (plays while the time scale is 0).
  bool unscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
  // True: a disabled animator keeps its state and parameters for when it is enabled again.
  bool keepStateOnDisable() const { return keepStateOnDisable_; }
  void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

  void SetBool(std::string_view name, bool value);
  // By StringToHash(name), worked out once by the caller: no name compared on every call.
  void SetBool(int nameHash, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  // Stays set until a transition that tests it fires (or ResetTrigger).
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Enters the state at the next update, at `normalizedTime` (the current one is exited first,
  // even if it is the same state).
  void Play(std::string_view stateName, float normalizedTime = 0);
  bool HasState(std::string_view stateName) const;
  // Back to the default state and the parameters' defaults; curve targets are looked up again.
  void Rebind();

  // The state being played (an empty name without a controller).
  AnimatorStateInfo GetCurrentStateInfo() const;
  // The first instance of T among the current controller's state behaviours.
  template <class T>
  T* GetBehaviour() const {
    if (!behaviours_) return nullptr;
    for (const auto& list : *behaviours_) {
      for (const auto& b : list) {
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
      }
    }
    return nullptr;
  }

  // One update of `deltaTime` seconds (before speed), as the frame runs it.
  void Step(float deltaTime);

  // The hash GetCurrentStateInfo reports for a state name.
  static constexpr int StringToHash(std::string_view name) { return AnimatorController::NameHash(name); }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  struct ParameterValue {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  void Bind();
  const AnimatorState* CurrentState() const;
  float StateLength(const AnimatorState& state) const;
  float StateSpeed(const AnimatorState& state) const;
  ParameterValue* Parameter(std::string_view name, AnimatorParameterType a, AnimatorParameterType b, const char* op);
  const ParameterValue* Parameter(std::string_view name, AnimatorParameterType a, AnimatorParameterType b,
                                  const char* op) const;
  const ParameterValue* ParameterAt(int index, std::string_view name, AnimatorParameterType a, AnimatorParameterType b,
                                    const char* op) const;
  bool WarnNoController() const;
  // Each returns false when the animator was destroyed, rebound or sent elsewhere meanwhile.
  bool Enter(int state, double normalizedTime);
  bool Exit();
  bool Advance(float deltaTime);
  bool FireEvents(const AnimatorState& state, double from, double to, bool includeStart);
  bool TryTransitions(double from, double to, bool includeStart);
  bool CanFire(const AnimatorTransition& t, double from, double to, bool includeStart) const;
  bool ConditionHolds(const AnimatorCondition& c) const;
  void WritePose(const AnimatorState& state) const;
  bool StillMine(const Ref<Animator>& self, uint64_t generation) const;
  using BehaviourList = std::vector<std::shared_ptr<StateMachineBehaviour>>;
  using BehaviourTable = std::vector<BehaviourList>;  // per state
  // The state's list in `table` (empty when out of range). Callers hold the table itself while
  // they call the behaviours: a callback may rebind, which replaces the table but not this one.
  static const BehaviourList& BehavioursOf(const std::shared_ptr<const BehaviourTable>& table, int state);

  AnimatorControllerPtr controller_;
  float speed_ = 1;
  bool unscaledTime_ = false;
  bool keepStateOnDisable_ = false;

  std::vector<ParameterValue> parameters_;
  std::shared_ptr<const BehaviourTable> behaviours_;  // made on binding, shared by running callbacks
  std::shared_ptr<BehaviourTable> spare_;  // the last binding's table, kept for the next one
  int state_ = -1;
  double normalizedTime_ = 0;  // double: it keeps counting through long loops
  bool entered_ = false;       // OnStateEnter ran for state_
  bool freshStart_ = false;    // the next advance includes the start time (events at it fire)
  int pendingPlay_ = -1;
  double pendingPlayTime_ = 0;
  bool bound_ = false;
  mutable bool warnedNoController_ = false;
  uint64_t generation_ = 0;    // bumped by every bind and state change
  std::unique_ptr<detail::ClipPose> pose_;  // never null
};

}  // namespace engine
