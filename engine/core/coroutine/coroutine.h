#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Behaviour;
class CoroutineScheduler;

// A routine resumable by the frame loop: a member function returning Coroutine, started with
// Behaviour::StartCoroutine. Inside it, `co_await` one of the waits below:
//   co_await NextFrame{};                   after the Update of the next frame
//   co_await WaitForSeconds{2.0f};          first frame whose scaled time >= start + 2
//   co_await WaitForSecondsRealtime{1.0f};  same on real time (ignores the time scale)
//   co_await WaitForFixedUpdate{};          after the physics of the next fixed step
//   co_await WaitForEndOfFrame{};           after rendering of this frame
//   co_await WaitUntil{[&] { return done; }};  checked after Update, from the next frame on
//   co_await WaitWhile{[&] { return busy; }};
//   co_await StartCoroutine(Other());       until the other routine has finished
//   co_await operation;                     any pointer-like with isDone() (scene loads, tasks);
//                                           no wait at all if it is already done
class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept;
  Coroutine(const Coroutine&) = delete;
  ~Coroutine();

 private:
  friend class CoroutineScheduler;
  explicit Coroutine(Handle h) : handle_(h) {}
  Handle Release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

// Names a started routine, for StopCoroutine and for waiting on it. Empty when the start failed.
struct CoroutineRef {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const CoroutineRef&) const = default;
};

struct NextFrame {};
struct WaitForSeconds { float seconds = 0; };
struct WaitForSecondsRealtime { float seconds = 0; };
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
struct WaitUntil { std::function<bool()> predicate; };
struct WaitWhile { std::function<bool()> predicate; };

namespace detail {

enum class WaitKind : uint8_t { None, NextFrame, Seconds, Realtime, FixedUpdate, EndOfFrame, Until, While, Child };

struct WaitState {
  WaitKind kind = WaitKind::None;
  int frame = 0;         // frame in which the wait began
  uint64_t tick = 0;     // scheduler tick in which the wait began
  double until = 0;      // Seconds / Realtime
  uint64_t child = 0;    // Child
  std::function<bool()> predicate;  // Until / While
};

struct Suspend {
  bool ready;
  bool await_ready() const noexcept { return ready; }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};

template <class T>
concept DoneQueryable = requires(const T& t) {
  { t->isDone() } -> std::convertible_to<bool>;
};

}  // namespace detail

struct Coroutine::promise_type {
  detail::WaitState wait;
  uint64_t id = 0;
  Behaviour* owner = nullptr;
  CoroutineScheduler* scheduler = nullptr;
  promise_type* waiter = nullptr;  // a routine waiting for this one to finish
  bool running = false;
  bool stopped = false;
  bool finished = false;

  // Frames come from per-thread free lists by size, so that a routine started again and again
  // (on every enable of a pooled object) allocates only the first time.
  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size) noexcept;

  Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  detail::Suspend await_transform(NextFrame);
  detail::Suspend await_transform(WaitForSeconds w);
  detail::Suspend await_transform(WaitForSecondsRealtime w);
  detail::Suspend await_transform(WaitForFixedUpdate);
  detail::Suspend await_transform(WaitForEndOfFrame);
  detail::Suspend await_transform(WaitUntil w);
  detail::Suspend await_transform(WaitWhile w);
  detail::Suspend await_transform(CoroutineRef child);
  template <detail::DoneQueryable T>
  detail::Suspend await_transform(T operation) {
    if (!operation || operation->isDone()) return {true};
    return await_transform(WaitUntil{[op = std::move(operation)] { return op->isDone(); }});
  }
};

}  // namespace engine
