#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/coroutine/coroutine.h"
#include "engine/core/world/time_state.h"

namespace engine {

// The points of the frame at which waiting routines are resumed.
enum class CoroutinePass { FixedUpdate, Update, EndOfFrame };

// Runs the routines of one World. Routines resume in the order they were started.
class CoroutineScheduler {
 public:
  explicit CoroutineScheduler(const TimeState& time) : time_(time) {}
  ~CoroutineScheduler();
  CoroutineScheduler(const CoroutineScheduler&) = delete;

  CoroutineRef Start(Behaviour* owner, Coroutine routine);
  void Stop(CoroutineRef routine);
  void StopAll(Behaviour* owner);
  void RunPass(CoroutinePass pass);

  bool IsRunning(CoroutineRef routine) const;
  size_t runningCount() const { return byId_.size(); }

  // Used by the waits of a routine that is suspending.
  void BeginWait(Coroutine::promise_type& p, detail::WaitKind kind);
  // False when `child` is not running (the parent then goes on at once).
  bool WaitForChild(Coroutine::promise_type& parent, CoroutineRef child);
  const TimeState& time() const { return time_; }

 private:
  using Promise = Coroutine::promise_type;
  void Resume(Promise* p);
  void Finish(Promise* p);
  bool IsDue(const Promise& p, CoroutinePass pass, uint64_t passTick) const;
  void Compact();

  const TimeState& time_;
  std::vector<Promise*> active_;  // start order; finished ones are removed by Compact
  std::vector<Promise*> scratch_;
  std::unordered_map<uint64_t, Promise*> byId_;
  // Entries of finished routines, taken again by the next starts instead of new ones.
  std::vector<std::unordered_map<uint64_t, Promise*>::node_type> spareIds_;
  uint64_t nextId_ = 1;
  uint64_t tick_ = 0;
  bool needsCompact_ = false;
};

}  // namespace engine
