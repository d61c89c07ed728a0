#include "engine/core/dispatch/main_thread_dispatcher.h"

#include <cassert>
#include <exception>
#include <iostream>
#include <utility>

namespace engine {

MainThreadDispatcher::MainThreadDispatcher() : mainThread_(std::this_thread::get_id()) {}

void MainThreadDispatcher::Enqueue(Job job) {
  if (!job) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(job));
}

int MainThreadDispatcher::Drain() {
  assert(IsMainThread());
  // Take the batch out first: jobs may enqueue more, and other threads must
  // not wait while jobs run.
  std::vector<Job> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  for (Job& job : batch) {
    try {
      job();
    } catch (const std::exception& e) {
      Report(e.what());
    } catch (...) {
      Report("unknown exception");
    }
  }
  return static_cast<int>(batch.size());
}

std::size_t MainThreadDispatcher::size() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void MainThreadDispatcher::SetErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }

void MainThreadDispatcher::Report(const std::string& message) const {
  if (onError_) {
    // A throwing handler must not cost the rest of the batch.
    try {
      onError_(message);
      return;
    } catch (...) {
    }
  }
  std::cerr << "main thread job failed: " << message << '\n';
}

}  // namespace engine
