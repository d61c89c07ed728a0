#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/state_machine_behaviour.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;  // bools and triggers
};

// If / IfNot test a bool or trigger; Greater, Less, Equals and NotEqual compare an int or float
// parameter with the threshold.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  ConditionMode mode = ConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

// A way out of a state (or out of any state). It fires when all its conditions hold and, with
// an exit time, when the state's normalized time reaches it: an exit time below 1 is met each
// time a play crosses that fraction (once per loop), one of 1 or more from then on. A transition
// with neither conditions nor exit time never fires. The first transition that can fire wins,
// any-state ones first; triggers in its conditions are then consumed.
//
// Transitions are instant: `duration` is kept as data but there is no cross-fade; the next
// state starts at `offset` (normalized) in the update that fires the transition.
struct AnimatorTransition {
  std::string destination;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0;
  float offset = 0;
  bool canTransitionToSelf = true;  // any-state transitions only

  AnimatorTransition& When(ConditionMode mode, std::string parameter, float threshold = 0);
  AnimatorTransition& If(std::string parameter) { return When(ConditionMode::If, std::move(parameter)); }
  AnimatorTransition& IfNot(std::string parameter) { return When(ConditionMode::IfNot, std::move(parameter)); }
  AnimatorTransition& Greater(std::string parameter, float threshold) {
    return When(ConditionMode::Greater, std::move(parameter), threshold);
  }
  AnimatorTransition& Less(std::string parameter, float threshold) {
    return When(ConditionMode::Less, std::move(parameter), threshold);
  }
  AnimatorTransition& Equals(std::string parameter, float value) {
    return When(ConditionMode::Equals, std::move(parameter), value);
  }
  AnimatorTransition& NotEqual(std::string parameter, float value) {
    return When(ConditionMode::NotEqual, std::move(parameter), value);
  }
  AnimatorTransition& ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
  }
};

// A state plays its clip at `speed`, times the float parameter `speedParameter` when one is
// named. It loops when its clip does. A state without a clip holds for one second of
// normalized time (for exit times) and writes nothing.
struct AnimatorState {
  // Makes an animator's behaviour. `old`, when given, is one this factory made before that
  // nobody else holds: the factory may reset it to a new one's state and return it instead.
  using BehaviourFactory =
      std::function<std::shared_ptr<StateMachineBehaviour>(std::shared_ptr<StateMachineBehaviour> old)>;

  std::string name;
  AnimationClipPtr clip;
  float speed = 1;
  std::string speedParameter;
  std::deque<AnimatorTransition> transitions;
  std::vector<BehaviourFactory> behaviours;

  AnimatorTransition& AddTransition(std::string destination);
  // Each animator bound to the controller gets its own T, made from copies of `args`; a rebind
  // assigns a new T over the one it had, when T can be assigned, so that it allocates nothing.
  template <class T, class... A>
  AnimatorState& AddBehaviour(A... args) {
    behaviours.push_back([=](std::shared_ptr<StateMachineBehaviour> old) -> std::shared_ptr<StateMachineBehaviour> {
      if constexpr (std::is_assignable_v<T&, T>) {
        if (old && typeid(*old) == typeid(T)) {
          *static_cast<T*>(old.get()) = T(args...);
          return old;
        }
      }
      return std::make_shared<T>(args...);
    });
    return *this;
  }
};

// The state machine an animator runs, as data: parameters, states (one layer) and transitions.
// Build it once, then share it as AnimatorControllerPtr; references returned by the builders
// stay valid as more is added.
class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "") : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  AnimatorController& AddBool(std::string name, bool defaultValue = false);
  AnimatorController& AddInt(std::string name, int defaultValue = 0);
  AnimatorController& AddFloat(std::string name, float defaultValue = 0);
  AnimatorController& AddTrigger(std::string name);

  // The first state added is the default one unless SetDefaultState says otherwise.
  AnimatorState& AddState(std::string name, AnimationClipPtr clip = nullptr, float speed = 1);
  AnimatorTransition& AddTransition(std::string_view from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to);
  void SetDefaultState(std::string_view name);

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::deque<AnimatorState>& states() const { return states_; }
  const std::deque<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
  int defaultState() const { return defaultState_; }  // -1 with no states
  int FindState(std::string_view name) const;         // -1 if absent
  int FindParameter(std::string_view name) const;     // -1 if absent
  // By the hash of its name (Animator::StringToHash): the first parameter with it, -1 if none.
  int FindParameterByHash(int nameHash) const;

  // FNV-1a of the name: stable across runs and platforms.
  static constexpr int NameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
      h ^= static_cast<unsigned char>(c);
      h *= 16777619u;
    }
    return static_cast<int>(h);
  }

 private:
  void AddParameter(AnimatorParameter parameter);

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<int> parameterHashes_;  // NameHash of each parameter's name, in the same order
  std::deque<AnimatorState> states_;
  std::deque<AnimatorTransition> anyState_;
  std::deque<AnimatorTransition> orphans_;  // transitions from a state that does not exist
  int defaultState_ = -1;
};
using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
