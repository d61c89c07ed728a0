#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Hands work from any thread to the main thread, which runs it in Drain().
class MainThreadDispatcher {
 public:
  using Job = std::function<void()>;
  using ErrorHandler = std::function<void(const std::string& message)>;

  // The constructing thread is the main thread until BindToCurrentThread.
  MainThreadDispatcher();

  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  // Any thread. Jobs run in the order they were enqueued; empty jobs are dropped.
  void Enqueue(Job job);

  // Main thread. Runs the jobs queued before the call and returns how many
  // ran, failed ones included. Jobs they enqueue wait for the next Drain. A
  // job that throws is reported to the error handler with the exception's
  // message (to stderr without a handler) and the rest still run.
  int Drain();

  // Jobs waiting for the next Drain. Any thread.
  std::size_t size() const;

  bool IsMainThread() const { return mainThread_.load() == std::this_thread::get_id(); }
  void BindToCurrentThread() { mainThread_.store(std::this_thread::get_id()); }

  // Main thread; the handler runs inside Drain.
  void SetErrorHandler(ErrorHandler handler);

 private:
  void Report(const std::string& message) const;

  mutable std::mutex mutex_;
  std::vector<Job> queue_;
  std::atomic<std::thread::id> mainThread_;
  ErrorHandler onError_;
};

}  // namespace engine
