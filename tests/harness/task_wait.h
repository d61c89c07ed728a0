#pragma once
#include <chrono>
#include <thread>

#include "engine/core/world/world.h"
#include "sdk/task/task.h"

namespace engine::testing {

// Drains the World's dispatcher (as a frame would) until `task` is done; false after `seconds`.
// For the services' tasks, which their own threads settle.
template <class T>
bool Await(World& world, const sdk::Task<T>& task, double seconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!task.isDone()) {
    world.dispatcher().Drain();
    if (task.isDone()) break;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Drains the World's dispatcher until `done()` holds; false after `seconds`.
template <class Pred>
bool AwaitUntil(World& world, Pred done, double seconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    world.dispatcher().Drain();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace engine::testing
