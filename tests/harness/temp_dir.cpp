/*
 * Makes a uniquely named folder for a test and deletes it with all its contents.
 */
#include "tests/harness/temp_dir.h"

#include <atomic>
#include <random>
#include <unistd.h>

namespace engine::testing {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device device;
  // The process id keeps parallel test programs apart, the counter the objects within one.
  path_ = std::filesystem::temp_directory_path() /
          ("ks_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + "_" + std::to_string(device()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // With an error_code remove_all reports a failure instead of throwing, and an exception leaving
  // a destructor would end the program.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace engine::testing
