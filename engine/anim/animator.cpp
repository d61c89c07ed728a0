/*
 * Plays an animator controller's states on one object and guards each update against being
 * restarted from inside its own callbacks. Bind builds the per-object data: parameter values, and
 * state behaviours indexed like the controller's states. Step then enters a pending or default
 * state if needed and calls Advance, which moves the time, writes the pose, sends events, updates
 * behaviours and tries transitions, in that order. Time is kept normalized: 1 is one full pass,
 * and 2.25 is a quarter into the third. Pose writes, events and behaviour callbacks can rebind or
 * destroy the animator, so generation_ is compared after each of them and the update stops when it
 * has changed.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator_system.h"
#include "engine/anim/detail/clip_pose.h"
#include "engine/core/log/debug.h"
#include "engine/core/math/mathf.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"

namespace engine {
namespace {

// Loops walked at most by one update, so a tiny looping clip under a huge step stays bounded.
constexpr double kMaxLoopsPerStep = 1000;

// Worded to finish the mismatch warning of ParameterAt, as in "parameter 'x' is a float".
const char* TypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float: return "a float";
    case AnimatorParameterType::Int: return "an int";
    case AnimatorParameterType::Bool: return "a bool";
    case AnimatorParameterType::Trigger: return "a trigger";
  }
  return "?";
}

}  // namespace

// The pose exists from construction on, so the other methods use pose_ without a null test.
Animator::Animator() : pose_(std::make_unique<detail::ClipPose>()) {}

Animator::Animator(AnimatorControllerPtr controller)
    : controller_(std::move(controller)), pose_(std::make_unique<detail::ClipPose>()) {}

// State, parameters, behaviours and pose targets are left out: they belong to the other object.
// The copy has bound_ false, so its first OnEnable or Step binds it.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      controller_(other.controller_),
      speed_(other.speed_),
      unscaledTime_(other.unscaledTime_),
      keepStateOnDisable_(other.keepStateOnDisable_),
      pose_(std::make_unique<detail::ClipPose>()) {}

// Defined here, where ClipPose is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
Animator::~Animator() = default;


void Animator::Awake() { World::current()->System<AnimatorSystem>().Register(this); }

// The first enabling binds whatever the setting; later ones keep state and parameters only with
// keepStateOnDisable_.
void Animator::OnEnable() {
  if (!bound_ || !keepStateOnDisable_) Bind();
}

// Lets go of the curve targets and both behaviour tables. A state still entered gets no
// OnStateExit from here.
void Animator::OnDestroy() {
  pose_->Clear();
  behaviours_.reset();
  spare_.reset();
}

void Animator::SetController(AnimatorControllerPtr controller) {
  controller_ = std::move(controller);
  // Arms the missing-controller warning again, so that setting a null controller is reported once
  // more.
  warnedNoController_ = false;
  Bind();
}

void Animator::Rebind() { Bind(); }

// Resets everything that belongs to one run of the controller. The state left behind gets no
// OnStateExit, and the default state is only selected here: Step enters it.
void Animator::Bind() {
  // Tells any Enter, Exit, Advance or FireEvents still on the stack to stop at its next StillMine
  // check.
  ++generation_;
  bound_ = true;
  pose_->Clear();
  parameters_.clear();
  // The old table, with its behaviours, is kept for the next binding when no running callback
  // holds it, so that a rebind (a vehicle reset after each crash) allocates nothing.
  if (behaviours_.use_count() == 1) spare_ = std::const_pointer_cast<BehaviourTable>(behaviours_);
  behaviours_.reset();
  state_ = -1;
  normalizedTime_ = 0;
  entered_ = false;
  freshStart_ = false;
  // A queued Play holds an index into the old controller's states, so it must not outlive the
  // binding.
  pendingPlay_ = -1;
  if (!controller_) return;
  // Same order as the controller's parameters, so one index serves both lists; the lookups below
  // depend on it.
  for (const auto& p : controller_->parameters()) parameters_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  state_ = controller_->defaultState();
  // No table for a controller without state behaviours.
  const auto& states = controller_->states();
  // behaviours_ stays null in this case, which BehavioursOf reads as an empty list.
  if (std::all_of(states.begin(), states.end(), [](const auto& s) { return s.behaviours.empty(); })) return;
  auto table = spare_ ? std::move(spare_) : std::make_shared<BehaviourTable>();  // leaves spare_ empty
  table->resize(states.size());
  for (size_t i = 0; i < states.size(); ++i) {
    // A kept behaviour that nobody else holds is handed to its factory, which resets it to a new
    // one's state (or makes a new one): each binding's behaviours start fresh.
    BehaviourList& list = (*table)[i];
    // Counts the behaviours stored so far. It falls behind the factories when one returns null, so
    // the list has no gaps: with the second of three returning null, the third lands in slot 1.
    size_t n = 0;
    for (const auto& make : states[i].behaviours) {
      std::shared_ptr<StateMachineBehaviour> old;
      // The kept table may come from another controller, so a factory can be handed an instance
      // that a different factory made. It gets null when the slot is missing or someone else still
      // holds the instance.
      if (n < list.size() && list[n].use_count() == 1) old = std::move(list[n]);
      auto b = make(std::move(old));
      if (!b) continue;
      if (n < list.size()) {
        list[n] = std::move(b);
      } else {
        list.push_back(std::move(b));
      }
      ++n;
    }
    // Drops what the kept table had beyond this state's behaviours.
    list.resize(n);
  }
  // Published only when complete; from here on the table is read through a pointer to const.
  behaviours_ = std::move(table);
}

// ------------------------------------------------------------------ parameters

bool Animator::WarnNoController() const {
  // Returns true when there is no controller, so callers can leave at once. The flag is mutable
  // because the const getters warn too.
  if (controller_) return false;
  if (!warnedNoController_) {
    warnedNoController_ = true;
    Debug::LogWarning("Animator on '" + (gameObject() ? gameObject()->name() : std::string("?")) +
                      "' has no controller");
  }
  return true;
}

// `a` and `b` are the two accepted types; callers that accept one type pass it twice. `op` is the
// caller's name for the warning.
const Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorParameterType a,
                                                    AnimatorParameterType b, const char* op) const {
  if (WarnNoController()) return nullptr;
  return ParameterAt(controller_->FindParameter(name), name, a, b, op);
}

const Animator::ParameterValue* Animator::ParameterAt(int index, std::string_view name, AnimatorParameterType a,
                                                      AnimatorParameterType b, const char* op) const {
  // Only a warning needs the owner's name; building it on every call would allocate each frame.
  auto owner = [this] { return gameObject() ? gameObject()->name() : std::string("?"); };
  // Checked against the bound values, not the controller's list, so access before the first
  // binding, when parameters_ is still empty, also ends here.
  if (index < 0 || index >= static_cast<int>(parameters_.size())) {
    Debug::LogWarning("Animator on '" + owner() + "': " + op + ": parameter '" + std::string(name) + "' does not exist");
    return nullptr;
  }
  const AnimatorParameterType type = controller_->parameters()[index].type;
  if (type != a && type != b) {
    Debug::LogWarning("Animator on '" + owner() + "': " + op + ": parameter '" + std::string(name) + "' is " +
                      TypeName(type));
    return nullptr;
  }
  return &parameters_[index];
}

Animator::ParameterValue* Animator::Parameter(std::string_view name, AnimatorParameterType a, AnimatorParameterType b,
                                              const char* op) {
  // Shares the const lookup. Casting the const away is valid because this overload runs on a
  // non-const animator.
  return const_cast<ParameterValue*>(std::as_const(*this).Parameter(name, a, b, op));
}

void Animator::SetBool(std::string_view name, bool value) {
  using T = AnimatorParameterType;
  if (auto* p = Parameter(name, T::Bool, T::Bool, "SetBool")) p->b = value;
}

// Finds the parameter by comparing integers only, then goes through the same type check as the
// name version.
void Animator::SetBool(int nameHash, bool value) {
  using T = AnimatorParameterType;
  if (WarnNoController()) return;
  const int index = controller_->FindParameterByHash(nameHash);
  // The name is spelled out only for a warning.
  const std::string name = index < 0 ? "#" + std::to_string(nameHash) : std::string();
  auto* p = const_cast<ParameterValue*>(
      ParameterAt(index, index < 0 ? std::string_view(name) : controller_->parameters()[index].name, T::Bool, T::Bool,
                  "SetBool"));
  if (p) p->b = value;
}

void Animator::SetInteger(std::string_view name, int value) {
  using T = AnimatorParameterType;
  if (auto* p = Parameter(name, T::Int, T::Int, "SetInteger")) p->i = value;
}

void Animator::SetFloat(std::string_view name, float value) {
  using T = AnimatorParameterType;
  if (auto* p = Parameter(name, T::Float, T::Float, "SetFloat")) p->f = value;
}

// A trigger is stored as a bool that TryTransitions clears when a transition testing it fires.
void Animator::SetTrigger(std::string_view name) {
  using T = AnimatorParameterType;
  if (auto* p = Parameter(name, T::Trigger, T::Trigger, "SetTrigger")) p->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  using T = AnimatorParameterType;
  if (auto* p = Parameter(name, T::Trigger, T::Trigger, "ResetTrigger")) p->b = false;
}

bool Animator::GetBool(std::string_view name) const {
  using T = AnimatorParameterType;
  // Also reads triggers, though SetBool refuses them.
  const auto* p = Parameter(name, T::Bool, T::Trigger, "GetBool");
  return p && p->b;
}

int Animator::GetInteger(std::string_view name) const {
  using T = AnimatorParameterType;
  const auto* p = Parameter(name, T::Int, T::Int, "GetInteger");
  return p ? p->i : 0;
}

float Animator::GetFloat(std::string_view name) const {
  using T = AnimatorParameterType;
  const auto* p = Parameter(name, T::Float, T::Float, "GetFloat");
  return p ? p->f : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// ------------------------------------------------------------------ states

bool Animator::HasState(std::string_view stateName) const {
  return controller_ && controller_->FindState(stateName) >= 0;
}

// Only queues the state; Step enters it. That lets callbacks call Play without cutting off the
// update in progress, since generation_ does not change. Of several calls before one update the
// last wins, and a name that is not found leaves an earlier request in place.
void Animator::Play(std::string_view stateName, float normalizedTime) {
  if (WarnNoController()) return;
  const int index = controller_->FindState(stateName);
  if (index < 0) {
    Debug::LogWarning("Animator on '" + (gameObject() ? gameObject()->name() : std::string("?")) + "': state '" +
                      std::string(stateName) + "' could not be found");
    return;
  }
  pendingPlay_ = index;
  pendingPlayTime_ = normalizedTime;
}

const AnimatorState* Animator::CurrentState() const {
  if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states().size())) return nullptr;
  return &controller_->states()[state_];
}

float Animator::StateLength(const AnimatorState& state) const {
  // Without a clip a state lasts one second, so its normalized time equals seconds played at speed
  // 1.
  if (!state.clip) return 1.0f;
  return std::max(state.clip->length, 0.0f);
}

float Animator::StateSpeed(const AnimatorState& state) const {
  float speed = state.speed;
  // A speed parameter that is missing or not a float is ignored without a warning. With state
  // speed 2 and parameter value 0.5 the result is 1.
  if (!state.speedParameter.empty()) {
    const int index = controller_->FindParameter(state.speedParameter);
    if (index >= 0 && controller_->parameters()[index].type == AnimatorParameterType::Float) {
      speed *= parameters_[index].f;
    }
  }
  return speed;
}

// The time is narrowed to float for the caller only; normalizedTime_ itself keeps counting in
// double.
AnimatorStateInfo Animator::GetCurrentStateInfo() const {
  AnimatorStateInfo info;
  const AnimatorState* s = CurrentState();
  if (!s) return info;
  info.name = s->name;
  info.shortNameHash = StringToHash(s->name);
  info.normalizedTime = static_cast<float>(normalizedTime_);
  info.length = StateLength(*s);
  info.speed = StateSpeed(*s);
  info.loop = s->clip && s->clip->loop && s->clip->length > 0;
  return info;
}

// ------------------------------------------------------------------ the update

const Animator::BehaviourList& Animator::BehavioursOf(const std::shared_ptr<const BehaviourTable>& table, int state) {
  // Static because the function returns a reference, which must outlive the call.
  static const BehaviourList kNone;
  if (!table || state < 0 || state >= static_cast<int>(table->size())) return kNone;
  return (*table)[static_cast<size_t>(state)];
}

bool Animator::StillMine(const Ref<Animator>& self, uint64_t generation) const {
  // `self` is tested first, so generation_ is not read once the animator has been destroyed.
  return self && generation_ == generation;
}

// Turns normalized time into clip seconds. At 2.25 with a length of 2, played is 4.5: a looping
// clip is sampled at 0.5, any other is held at its end, 2.
void Animator::WritePose(const AnimatorState& state) const {
  if (!state.clip) return;
  const float length = state.clip->length;
  float time = 0;
  if (length > 0) {
    const double played = normalizedTime_ * length;
    // The remainder is taken in double before narrowing, so a loop that has run for long keeps its
    // precision.
    time = state.clip->loop ? Mathf::Repeat(static_cast<float>(std::fmod(played, length)), length)
                            : static_cast<float>(std::clamp(played, 0.0, static_cast<double>(length)));
  }
  pose_->Apply(time);
}

// Makes `state` current at `normalizedTime`, writes its first pose, then calls OnStateEnter, so
// behaviours see the object already posed. Callers run Exit first if a state is entered.
bool Animator::Enter(int state, double normalizedTime) {
  Ref<Animator> self(this);
  state_ = state;
  normalizedTime_ = normalizedTime;
  entered_ = true;
  // Makes the next Advance count the start time itself, so an event keyed exactly there is sent.
  freshStart_ = true;
  // Bumped before anything is written, so outer calls see the change and this one can detect a
  // nested Enter or Bind.
  const uint64_t generation = ++generation_;
  const AnimatorState& s = controller_->states()[state];
  if (gameObject()) pose_->Bind(s.clip, *gameObject());
  WritePose(s);
  if (!StillMine(self, generation)) return false;  // keyed activation rebound it
  const AnimatorStateInfo info = GetCurrentStateInfo();
  const auto table = behaviours_;  // held: a callback may rebind
  for (const auto& b : BehavioursOf(table, state)) {
    b->OnStateEnter(*this, info);
    if (!StillMine(self, generation)) return false;
  }
  return true;
}

// Calls OnStateExit while state_ still names the state being left, so the info describes that one.
// generation_ is not bumped here; Enter does that.
bool Animator::Exit() {
  Ref<Animator> self(this);
  entered_ = false;
  const uint64_t generation = generation_;
  const AnimatorStateInfo info = GetCurrentStateInfo();
  const auto table = behaviours_;
  for (const auto& b : BehavioursOf(table, state_)) {
    b->OnStateExit(*this, info);
    if (!StillMine(self, generation)) return false;
  }
  return true;
}

void Animator::Step(float deltaTime) {
  // Covers a Step that comes before the first OnEnable.
  if (!bound_) Bind();
  // state_ is negative when the controller has no default state; a pending Play can still start
  // it.
  if (!controller_ || (state_ < 0 && pendingPlay_ < 0)) return;
  if (pendingPlay_ >= 0) {
    const int target = pendingPlay_;
    // Taken off the queue before callbacks run, so a Play made by one of them waits for the next
    // update instead of being wiped.
    pendingPlay_ = -1;
    if (entered_ && !Exit()) return;
    if (!Enter(target, pendingPlayTime_)) return;
  } else if (!entered_) {
    if (!Enter(state_, normalizedTime_)) return;
  }
  Advance(deltaTime * speed_);
}

// Runs one update of the entered state. `s` lives in the controller, which a callback may replace,
// so each failed StillMine check must return before `s` is used again.
bool Animator::Advance(float deltaTime) {
  Ref<Animator> self(this);
  const uint64_t generation = generation_;
  const AnimatorState& s = controller_->states()[state_];
  const float length = StateLength(s);
  const bool fresh = freshStart_;
  // Cleared before callbacks run; clearing it later could erase the flag set by a nested Enter.
  freshStart_ = false;

  const double from = normalizedTime_;
  if (length > 0) {
    // For example 0.5 seconds at state speed 2 in a clip of length 4 adds 0.25. A negative speed
    // plays backward.
    const double step = static_cast<double>(deltaTime) * StateSpeed(s) / length;
    if (std::isfinite(step)) normalizedTime_ += step;  // a NaN speed would stick for good
  } else {
    // Reaching 1 lets transitions with an exit time up to 1 fire. A start beyond 1 is kept.
    normalizedTime_ = std::max(normalizedTime_, 1.0);  // a zero-length clip ends at once
  }
  const double to = normalizedTime_;

  WritePose(s);
  if (!StillMine(self, generation)) return false;
  if (!FireEvents(s, from, to, fresh)) return false;
  // Most states have no behaviours: the state info (a name copied, a hash) is made only for them.
  if (!BehavioursOf(behaviours_, state_).empty()) {
    const AnimatorStateInfo info = GetCurrentStateInfo();
    const auto table = behaviours_;
    for (const auto& b : BehavioursOf(table, state_)) {
      b->OnStateUpdate(*this, info);
      if (!StillMine(self, generation)) return false;
    }
  }
  return TryTransitions(from, to, fresh);
}

// Collects every event between `from` and `to` first, then sends them in playing order.
bool Animator::FireEvents(const AnimatorState& state, double from, double to, bool includeStart) {
  const AnimationClip* clip = state.clip.get();
  if (!clip || clip->events.empty()) return true;
  if (from == to && !includeStart) return true;

  struct Hit {
    double at;
    const AnimationEvent* event;
  };
  std::vector<Hit> hits;
  const bool forward = to >= from;
  auto inRange = [&](double n) {
    // The start is left out and the end included, so an event on the border of two updates is sent
    // once: at 0.5, it goes out in the step 0.2 to 0.5 and not in 0.5 to 0.8. Only a fresh start
    // includes both ends.
    if (forward) return (n > from || (includeStart && n >= from)) && n <= to;
    return (n < from || (includeStart && n <= from)) && n >= to;
  };
  const double length = clip->length;
  if (length <= 0) {
    // Such a clip has no time to cross, so its events go out once, on the first advance after
    // entering.
    if (includeStart) {
      for (const auto& e : clip->events) hits.push_back({0, &e});
    }
  } else if (!clip->loop) {
    for (const auto& e : clip->events) {
      if (inRange(e.time / length)) hits.push_back({e.time / length, &e});
    }
  } else {
    // Tests each event in every pass touched. With an event at 0.25 of the clip and a step from
    // 0.9 to 2.3, passes 0 to 2 give 0.25, 1.25 and 2.25, and the last two are sent.
    const double lo = std::floor(std::min(from, to));
    const double hi = std::min(std::floor(std::max(from, to)), lo + kMaxLoopsPerStep);
    for (double k = lo; k <= hi; ++k) {
      for (const auto& e : clip->events) {
        const double n = k + e.time / length;
        if (inRange(n)) hits.push_back({n, &e});
      }
    }
  }
  // Stable, so events at the same time keep the clip's order in both directions.
  std::stable_sort(hits.begin(), hits.end(), [forward](const Hit& a, const Hit& b) {
    return forward ? a.at < b.at : a.at > b.at;
  });

  Ref<Animator> self(this);
  const uint64_t generation = generation_;
  // The hits point into the clip's events, so the clip has to stay alive until the last one is
  // sent.
  const AnimationClipPtr keep = state.clip;  // a handler may swap the controller
  for (const Hit& hit : hits) {
    GameObject* go = gameObject();
    if (!go->SendMessage(hit.event->function, hit.event->argument)) {
      Debug::LogWarning("AnimationEvent '" + hit.event->function + "' of clip '" + clip->name + "' on '" + go->name() +
                        "' has no receiver");
    }
    if (!StillMine(self, generation)) return false;
  }
  return true;
}

// A missing parameter fails every mode, IfNot included, and so does a mode that does not suit the
// type, such as Greater on a bool. Equals and NotEqual compare floats exactly; ints are converted
// to float first.
bool Animator::ConditionHolds(const AnimatorCondition& c) const {
  const int index = controller_->FindParameter(c.parameter);
  if (index < 0) return false;
  const AnimatorParameterType type = controller_->parameters()[index].type;
  const ParameterValue& v = parameters_[index];
  const bool isSwitch = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
  const float number = type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
  switch (c.mode) {
    case ConditionMode::If: return isSwitch && v.b;
    case ConditionMode::IfNot: return isSwitch && !v.b;
    case ConditionMode::Greater: return !isSwitch && number > c.threshold;
    case ConditionMode::Less: return !isSwitch && number < c.threshold;
    case ConditionMode::Equals: return !isSwitch && number == c.threshold;
    case ConditionMode::NotEqual: return !isSwitch && number != c.threshold;
  }
  return false;
}

bool Animator::CanFire(const AnimatorTransition& t, double from, double to, bool includeStart) const {
  // With neither an exit time nor a condition there is nothing to wait for, and the transition
  // does not fire.
  if (!t.hasExitTime && t.conditions.empty()) return false;
  if (t.hasExitTime) {
    if (t.exitTime < 1.0f) {
      // Crossing k + exitTime for some play k >= 0.
      const double a = from - t.exitTime;
      const double b = to - t.exitTime;
      const bool crossed = std::floor(b) > std::floor(a) && b >= 0;
      // Entering exactly on the exit time crosses nothing, so that start is accepted separately.
      const bool atStart = includeStart && a >= 0 && a == std::floor(a);
      if (!(crossed || atStart)) return false;
    } else if (to < t.exitTime) {
      return false;
    }
  }
  for (const auto& c : t.conditions) {
    if (!ConditionHolds(c)) return false;
  }
  return true;
}

// Fires the first transition that can, any-state ones before the state's own, each in the order
// added. Returns true when none fires, or when the next state was entered without interruption.
bool Animator::TryTransitions(double from, double to, bool includeStart) {
  const AnimatorTransition* chosen = nullptr;
  int destination = -1;
  auto consider = [&](const AnimatorTransition& t, bool anyState) {
    if (chosen) return;
    // Both tests only read; the cheap one, that mostly fails, goes first.
    if (!CanFire(t, from, to, includeStart)) return;
    const int d = controller_->FindState(t.destination);
    // An unknown destination passes the turn to the next transition.
    if (d < 0) return;
    if (anyState && !t.canTransitionToSelf && d == state_) return;
    chosen = &t;
    destination = d;
  };
  for (const auto& t : controller_->anyStateTransitions()) consider(t, true);
  for (const auto& t : controller_->states()[state_].transitions) consider(t, false);
  if (!chosen) return true;

  // Only triggers tested by the chosen transition are used up; others stay set. This comes before
  // Exit, so a trigger set by OnStateExit or OnStateEnter is kept for a later update.
  for (const auto& c : chosen->conditions) {
    const int index = controller_->FindParameter(c.parameter);
    if (index >= 0 && controller_->parameters()[index].type == AnimatorParameterType::Trigger) {
      parameters_[index].b = false;
    }
  }
  const AnimatorControllerPtr keep = controller_;  // the transition lives in it
  const float offset = chosen->offset;
  // When Exit succeeds the controller has not been rebound, so `destination` still indexes the
  // right state.
  if (!Exit()) return false;
  return Enter(destination, offset);
}

}  // namespace engine
