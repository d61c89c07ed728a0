#include "engine/core/coroutine/coroutine_scheduler.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/core/log/debug.h"
#include "engine/core/object/behaviour.h"

namespace engine {

namespace {
// Frame times are sums of float steps; a little slack keeps "at least start + N" exact.
constexpr double kTimeSlack = 1e-6;

// Freed coroutine frames, one list per 64-byte size class up to 2 KiB, each at most 256 long;
// larger frames go straight to the heap. The lists are plain data, so frames freed while the
// thread ends (a World torn down late) still find them; the closer empties them at thread exit
// and from then on frames go back to the heap.
constexpr size_t kGranule = 64;
constexpr size_t kClasses = 32;
constexpr size_t kMaxKept = 256;

struct FreeFrame {
  FreeFrame* next;
};

struct FrameLists {
  FreeFrame* heads[kClasses];
  size_t counts[kClasses];
  bool closed;
};
thread_local FrameLists t_frames{};

struct FrameListsCloser {
  ~FrameListsCloser() {
    for (FreeFrame*& head : t_frames.heads) {
      while (head) ::operator delete(std::exchange(head, head->next));
    }
    t_frames.closed = true;
  }
};
thread_local FrameListsCloser t_closer;

size_t SizeClass(size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }

}  // namespace

void* Coroutine::promise_type::operator new(std::size_t size) {
  const size_t c = SizeClass(size);
  if (c >= kClasses || t_frames.closed) return ::operator new(size);
  if (FreeFrame* f = t_frames.heads[c]) {
    t_frames.heads[c] = f->next;
    --t_frames.counts[c];
    return f;
  }
  return ::operator new((c + 1) * kGranule);
}

void Coroutine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const size_t c = SizeClass(size);
  if (c >= kClasses || t_frames.closed || t_frames.counts[c] >= kMaxKept) {
    ::operator delete(frame);
    return;
  }
  (void)&t_closer;  // constructed with the first kept frame, so that it runs at thread exit
  t_frames.heads[c] = new (frame) FreeFrame{t_frames.heads[c]};
  ++t_frames.counts[c];
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}

void Coroutine::promise_type::unhandled_exception() {
  Debug::LogError("A coroutine ended with an exception");
}

detail::Suspend Coroutine::promise_type::await_transform(NextFrame) {
  scheduler->BeginWait(*this, detail::WaitKind::NextFrame);
  return {false};
}

detail::Suspend Coroutine::promise_type::await_transform(WaitForSeconds w) {
  scheduler->BeginWait(*this, detail::WaitKind::Seconds);
  wait.until = (scheduler->time().inFixedTimeStep ? scheduler->time().fixedTime : scheduler->time().time) + w.seconds;
  return {false};
}

detail::Suspend Coroutine::promise_type::await_transform(WaitForSecondsRealtime w) {
  scheduler->BeginWait(*this, detail::WaitKind::Realtime);
  wait.until = scheduler->time().realtimeSinceStartup + w.seconds;
  return {false};
}

detail::Suspend Coroutine::promise_type::await_transform(WaitForFixedUpdate) {
  scheduler->BeginWait(*this, detail::WaitKind::FixedUpdate);
  return {false};
}

detail::Suspend Coroutine::promise_type::await_transform(WaitForEndOfFrame) {
  scheduler->BeginWait(*this, detail::WaitKind::EndOfFrame);
  return {false};
}

detail::Suspend Coroutine::promise_type::await_transform(WaitUntil w) {
  scheduler->BeginWait(*this, detail::WaitKind::Until);
  wait.predicate = std::move(w.predicate);
  return {false};
}

detail::Suspend Coroutine::promise_type::await_transform(WaitWhile w) {
  scheduler->BeginWait(*this, detail::WaitKind::While);
  wait.predicate = std::move(w.predicate);
  return {false};
}

detail::Suspend Coroutine::promise_type::await_transform(CoroutineRef child) {
  return {!scheduler->WaitForChild(*this, child)};
}

CoroutineScheduler::~CoroutineScheduler() {
  for (Promise* p : active_) Coroutine::Handle::from_promise(*p).destroy();
}

void CoroutineScheduler::BeginWait(Promise& p, detail::WaitKind kind) {
  p.wait.kind = kind;
  p.wait.frame = time_.frameCount;
  p.wait.tick = tick_;
  p.wait.predicate = nullptr;
}

bool CoroutineScheduler::WaitForChild(Promise& parent, CoroutineRef child) {
  auto it = byId_.find(child.id);
  if (it == byId_.end() || it->second->finished || it->second == &parent) return false;
  BeginWait(parent, detail::WaitKind::Child);
  parent.wait.child = child.id;
  it->second->waiter = &parent;
  return true;
}

CoroutineRef CoroutineScheduler::Start(Behaviour* owner, Coroutine routine) {
  Coroutine::Handle h = routine.Release();
  if (!h) return {};
  Promise& p = h.promise();
  p.id = nextId_++;
  p.owner = owner;
  p.scheduler = this;
  active_.push_back(&p);
  if (spareIds_.empty()) {
    byId_.emplace(p.id, &p);
  } else {
    auto node = std::move(spareIds_.back());
    spareIds_.pop_back();
    node.key() = p.id;
    node.mapped() = &p;
    byId_.insert(std::move(node));
  }
  if (owner) ++owner->coroutineCount_;
  CoroutineRef ref{p.id};
  Resume(&p);
  return ref;
}

bool CoroutineScheduler::IsRunning(CoroutineRef routine) const {
  auto it = byId_.find(routine.id);
  return it != byId_.end() && !it->second->finished;
}

void CoroutineScheduler::Resume(Promise* p) {
  auto h = Coroutine::Handle::from_promise(*p);
  p->wait.kind = detail::WaitKind::None;
  p->running = true;
  h.resume();
  p->running = false;
  if (h.done() || p->stopped) Finish(p);
}

// Ends a routine: it is removed at the next compaction, and a parent waiting for it resumes now
// (only when it ran to its end; a stopped routine leaves its waiter waiting, as the common engine
// does).
void CoroutineScheduler::Finish(Promise* p) {
  if (p->finished) return;
  p->finished = true;
  needsCompact_ = true;
  if (auto node = byId_.extract(p->id)) spareIds_.push_back(std::move(node));
  if (p->owner) --p->owner->coroutineCount_;
  Promise* waiter = p->waiter;
  p->waiter = nullptr;
  bool completed = !p->stopped;
  if (completed && waiter && !waiter->finished && waiter->wait.kind == detail::WaitKind::Child &&
      waiter->wait.child == p->id) {
    Resume(waiter);
  }
}

void CoroutineScheduler::Stop(CoroutineRef routine) {
  auto it = byId_.find(routine.id);
  if (it == byId_.end()) return;
  Promise* p = it->second;
  p->stopped = true;
  // A routine that stops itself is finished once it suspends (see Resume).
  if (!p->running) Finish(p);
}

void CoroutineScheduler::StopAll(Behaviour* owner) {
  if (!owner || owner->coroutineCount_ == 0) return;
  for (Promise* p : active_) {
    if (p->owner == owner && !p->finished) {
      p->stopped = true;
      if (!p->running) Finish(p);
    }
  }
}

bool CoroutineScheduler::IsDue(const Promise& p, CoroutinePass pass, uint64_t passTick) const {
  using detail::WaitKind;
  const detail::WaitState& w = p.wait;
  switch (pass) {
    case CoroutinePass::FixedUpdate:
      return w.kind == WaitKind::FixedUpdate && w.tick < passTick;
    case CoroutinePass::EndOfFrame:
      return w.kind == WaitKind::EndOfFrame && w.tick < passTick;
    case CoroutinePass::Update:
      if (w.frame >= time_.frameCount) return false;
      switch (w.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return time_.time + kTimeSlack >= w.until;
        case WaitKind::Realtime: return time_.realtimeSinceStartup + kTimeSlack >= w.until;
        case WaitKind::Until: return w.predicate && w.predicate();
        case WaitKind::While: return !w.predicate || !w.predicate();
        default: return false;
      }
  }
  return false;
}

void CoroutineScheduler::RunPass(CoroutinePass pass) {
  uint64_t passTick = ++tick_;
  // Routines started during the pass have already run to their first wait; they join next pass.
  size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    Promise* p = active_[i];
    if (p->finished || p->running) continue;
    if (IsDue(*p, pass, passTick)) Resume(p);
  }
  if (needsCompact_) Compact();
}

void CoroutineScheduler::Compact() {
  needsCompact_ = false;
  // Kept routines slide down in order; the finished ones gather in scratch_ (both keep their
  // storage, where a stable partition would take a buffer each time).
  size_t kept = 0;
  for (Promise* p : active_) {
    if (!p->finished || p->running) {
      active_[kept++] = p;
    } else {
      scratch_.push_back(p);
    }
  }
  active_.resize(kept);
  for (Promise* p : scratch_) Coroutine::Handle::from_promise(*p).destroy();
  scratch_.clear();
}

}  // namespace engine
