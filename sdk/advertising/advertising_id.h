#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "sdk/task/task.h"
#include "sdk/task/worker.h"

namespace sdk {

// The platform's answer to an advertising-id request.
struct AdvertisingIdInfo {
  std::string id;
  bool trackingLimited = false;
  std::string error;  // empty when the id could be read
};

// The device's advertising id, asked on a worker and answered on the main thread.
class AdvertisingIdService {
 public:
  virtual ~AdvertisingIdService() = default;
  virtual Task<AdvertisingIdInfo> RequestAsync() = 0;
};

// The default: a random id made once per installation and kept in the data directory, and the
// limit-tracking setting.
class LocalAdvertisingId final : public AdvertisingIdService {
 public:
  LocalAdvertisingId(engine::MainThreadDispatcher& mainThread, std::optional<std::filesystem::path> file,
                     bool limitTracking);

  Task<AdvertisingIdInfo> RequestAsync() override;

 private:
  engine::MainThreadDispatcher& mainThread_;
  std::optional<std::filesystem::path> file_;
  bool limitTracking_;
  Worker worker_;  // last: joined first
};

}  // namespace sdk
