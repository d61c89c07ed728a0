/*
 * Builds the state graph that animators read: parameters, states, and transitions with their
 * conditions. States and parameters are looked up by name with linear searches that return an
 * index, or -1 when nothing matches. Transitions store their destination as a name, which the
 * animator resolves when one is about to fire, so a destination may be added after the transition
 * leading to it.
 */
#include "engine/anim/animator_controller.h"

#include "engine/core/log/debug.h"

namespace engine {

// Conditions add up: the animator fires the transition only when all of them hold. Returns the
// transition itself for chaining.
AnimatorTransition& AnimatorTransition::When(ConditionMode mode, std::string parameter, float threshold) {
  conditions.push_back({mode, std::move(parameter), threshold});
  return *this;
}

// The order of calls matters, because the animator takes the first transition that can fire.
AnimatorTransition& AnimatorState::AddTransition(std::string destination) {
  transitions.emplace_back();
  transitions.back().destination = std::move(destination);
  return transitions.back();
}

// Sets only the default that fits the type; a binding copies all three and the type decides which
// one is read.
AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
  AnimatorParameter p{std::move(name), AnimatorParameterType::Bool};
  p.defaultBool = defaultValue;
  AddParameter(std::move(p));
  return *this;
}

AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue) {
  AnimatorParameter p{std::move(name), AnimatorParameterType::Int};
  p.defaultInt = defaultValue;
  AddParameter(std::move(p));
  return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
  AnimatorParameter p{std::move(name), AnimatorParameterType::Float};
  p.defaultFloat = defaultValue;
  AddParameter(std::move(p));
  return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
  AddParameter({std::move(name), AnimatorParameterType::Trigger});
  return *this;
}

AnimatorState& AnimatorController::AddState(std::string name, AnimationClipPtr clip, float speed) {
  states_.emplace_back();
  AnimatorState& s = states_.back();
  s.name = std::move(name);
  s.clip = std::move(clip);
  s.speed = speed;
  // The first state added becomes the default until SetDefaultState picks another.
  if (defaultState_ < 0) defaultState_ = 0;
  return s;
}

// `from` has to exist already, unlike `to`, which is not checked here.
AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string to) {
  const int index = FindState(from);
  if (index < 0) {
    // Kept out of every state so the caller's chained calls still have something to write to.
    Debug::LogError("AnimatorController '" + name_ + "': no state '" + std::string(from) + "' to add a transition to");
    orphans_.emplace_back();
    return orphans_.back();
  }
  return states_[index].AddTransition(std::move(to));
}

// Tried from whichever state is current, before that state's own transitions.
AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
  anyState_.emplace_back();
  anyState_.back().destination = std::move(to);
  return anyState_.back();
}

// An unknown name keeps the previous default. Animators read the default when they bind, so one
// already playing is not moved.
void AnimatorController::SetDefaultState(std::string_view name) {
  const int index = FindState(name);
  if (index < 0) {
    Debug::LogError("AnimatorController '" + name_ + "': no state '" + std::string(name) + "' to make the default");
    return;
  }
  defaultState_ = index;
}

// With duplicate names the first state added is found.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void AnimatorController::AddParameter(AnimatorParameter parameter) {
  // Hashed before the parameter, and its name with it, is moved away. Both lists grow together, so
  // an index found by hash is valid for parameters_ too.
  parameterHashes_.push_back(NameHash(parameter.name));
  parameters_.push_back(std::move(parameter));
}

// Compares hashes alone, so among parameters with equal hashes the first added is returned.
int AnimatorController::FindParameterByHash(int nameHash) const {
  for (size_t i = 0; i < parameterHashes_.size(); ++i) {
    if (parameterHashes_[i] == nameHash) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
