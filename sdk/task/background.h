#pragma once
#include <exception>
#include <string>
#include <utility>

#include "sdk/task/task.h"
#include "sdk/task/worker.h"

namespace sdk {

// The hand-off every stand-in uses: `job` runs on `worker`, and its outcome settles the returned
// task on the main thread through `mainThread`. An exception becomes the failure's text.
template <class T, class Job>
Task<T> RunInBackground(Worker& worker, engine::MainThreadDispatcher& mainThread, Job job) {
  TaskSource<T> source(mainThread);
  Task<T> task = source.task();
  worker.Post([source, job = std::move(job)]() mutable {
    try {
      Outcome<T> outcome = job();
      if (outcome.error.empty()) {
        source.Resolve(std::move(outcome.value));
      } else {
        source.Fail(std::move(outcome.error));
      }
    } catch (const std::exception& e) {
      source.Fail(e.what());
    } catch (...) {
      source.Fail("unknown error");
    }
  });
  return task;
}

}  // namespace sdk
