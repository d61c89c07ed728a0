#pragma once
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/world/world.h"
#include "sdk/task/task.h"

namespace sdk::testing {

// A fresh folder under the system's temporary one, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Drains the World's dispatcher (as a frame would) until `task` is done; false after `seconds`.
template <class T>
bool Await(engine::World& world, const Task<T>& task, double seconds = 10) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!task.isDone()) {
    world.dispatcher().Drain();
    if (task.isDone()) break;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace sdk::testing
