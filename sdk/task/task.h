#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/dispatch/main_thread_dispatcher.h"

namespace sdk {

// What a service answers: a value, or the failure's text.
//
// A service does its work on a thread of its own and settles a TaskSource from there; the Task
// turns done on the main thread only, when the World's dispatcher next drains (the start of a
// frame). So game code reads a Task, and its continuations run, on the main thread alone, and a
// routine can wait for one:
//
//   Task<DataSnapshot> read = ref.GetValueAsync();
//   co_await read;                       // resumes in the frame after it turned done
//   if (!read.ok()) Debug::Log(read.error());
//
//   ref.SetValueAsync(v).Then([](const TaskState<void>& t) { ... });   // on the main thread
//
// A Task with nothing behind it (default-made) reads as done with the error "no task".
template <class T>
class TaskState {
 public:
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  bool isDone() const { return done_; }
  // Done without an error.
  bool ok() const { return done_ && error_.empty(); }
  // Empty unless done with a failure. A failure always has a text.
  const std::string& error() const { return error_; }
  // The answer once done without an error; a default value otherwise.
  const Stored& value() const { return value_; }

 private:
  template <class>
  friend class Task;
  template <class>
  friend class TaskSource;

  void Complete(Stored value, std::string error) {
    if (done_) return;
    done_ = true;
    value_ = std::move(value);
    error_ = std::move(error);
    // Taken out first: a continuation may add another, which then runs at once.
    std::vector<std::function<void(const TaskState&)>> run;
    run.swap(continuations_);
    for (auto& fn : run) fn(*this);
  }

  bool done_ = false;
  Stored value_{};
  std::string error_;
  std::vector<std::function<void(const TaskState&)>> continuations_;
};

// What a job hands back (on a worker, or in Task::Transform): a value, or a failure's text.
template <class T>
struct Outcome {
  std::conditional_t<std::is_void_v<T>, std::monostate, T> value{};
  std::string error;

  static Outcome Fail(std::string text) {
    Outcome o;
    o.error = text.empty() ? std::string("failed") : std::move(text);
    return o;
  }
};

template <class T>
class Task {
 public:
  using State = TaskState<T>;
  using Stored = typename State::Stored;

  Task() = default;

  // Done at once; for answers known on the main thread (a refused path, an offline client).
  static Task Completed(Stored value = {}) {
    Task task(std::make_shared<State>());
    task.state_->Complete(std::move(value), {});
    return task;
  }
  static Task Failed(std::string error) {
    Task task(std::make_shared<State>());
    task.state_->Complete({}, error.empty() ? std::string("failed") : std::move(error));
    return task;
  }

  // Pointer-like, so that a routine can `co_await` it (see engine/core/coroutine/coroutine.h).
  const State* operator->() const { return state_ ? state_.get() : &None(); }
  explicit operator bool() const { return state_ != nullptr; }

  bool isDone() const { return (*this)->isDone(); }
  bool ok() const { return (*this)->ok(); }
  const std::string& error() const { return (*this)->error(); }
  const Stored& value() const { return (*this)->value(); }

  // Main thread: runs `fn` once the task is done, at once when it already is. Returns the task.
  // Main thread: a task that turns done in the same moment as this one, with what `fn` makes of
  // it; `fn` returns an Outcome<U> (sdk/task/background.h). For a backend reading an HTTP reply.
  template <class U, class Fn>
  Task<U> Transform(Fn fn) const;

  const Task& Then(std::function<void(const State&)> fn) const {
    if (!fn) return *this;
    if (!state_) {
      fn(None());
    } else if (state_->done_) {
      fn(*state_);
    } else {
      state_->continuations_.push_back(std::move(fn));
    }
    return *this;
  }

 private:
  template <class>
  friend class TaskSource;
  template <class>
  friend class Task;
  explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

  static const State& None() {
    static const State none = [] {
      State s;
      s.Complete({}, "no task");
      return s;
    }();
    return none;
  }

  std::shared_ptr<State> state_;
};

template <class T>
template <class U, class Fn>
Task<U> Task<T>::Transform(Fn fn) const {
  auto next = std::make_shared<TaskState<U>>();
  Then([next, fn = std::move(fn)](const State& done) mutable {
    auto outcome = fn(done);
    next->Complete(std::move(outcome.value), std::move(outcome.error));
  });
  return Task<U>(next);
}

// The settling side of a Task, held by the service. Copies settle the same task; the first
// settlement wins and later ones are ignored. Any thread.
template <class T>
class TaskSource {
 public:
  using Stored = typename TaskState<T>::Stored;

  explicit TaskSource(engine::MainThreadDispatcher& mainThread)
      : shared_(std::make_shared<Shared>(mainThread)) {}

  Task<T> task() const { return Task<T>(shared_->state); }

  void Resolve(Stored value = {}) const { Settle(std::move(value), {}); }
  // An empty text becomes "failed": a failure always says something.
  void Fail(std::string error) const { Settle({}, error.empty() ? std::string("failed") : std::move(error)); }

 private:
  struct Shared {
    explicit Shared(engine::MainThreadDispatcher& d) : mainThread(&d), state(std::make_shared<TaskState<T>>()) {}
    engine::MainThreadDispatcher* mainThread;
    std::shared_ptr<TaskState<T>> state;
    std::atomic<bool> settled{false};
  };

  void Settle(Stored value, std::string error) const {
    if (shared_->settled.exchange(true)) return;
    shared_->mainThread->Enqueue([state = shared_->state, value = std::move(value), error = std::move(error)]() mutable {
      state->Complete(std::move(value), std::move(error));
    });
  }

  std::shared_ptr<Shared> shared_;
};

}  // namespace sdk
