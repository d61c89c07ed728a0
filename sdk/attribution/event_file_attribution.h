#pragma once
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/attribution/event_record.h"

namespace sdk {

// The offline default: each call is one JSON line appended to the event file and flushed at once,
// from any thread. Without a file (no data directory) the lines are only kept in memory.
class EventFileAttribution final : public RecordingAttribution {
 public:
  EventFileAttribution(std::optional<std::filesystem::path> file, std::string installationId);
  ~EventFileAttribution() override;

  // The lines written so far in this run, for tests and tools.
  std::vector<std::string> Lines() const;

 protected:
  void Emit(EventRecord record) override;

 private:
  mutable std::mutex mutex_;
  std::FILE* out_ = nullptr;
  std::vector<std::string> lines_;
};

// The event file's lines; a missing file has none.
std::vector<std::string> ReadEventFile(const std::filesystem::path& file);

}  // namespace sdk
