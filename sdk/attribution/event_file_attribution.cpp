/*
 * Appends each attribution record to a file as one JSON line, and keeps the same lines in memory
 * for Lines().
 */
#include "sdk/attribution/event_file_attribution.h"

#include <fstream>

namespace sdk {

EventFileAttribution::EventFileAttribution(std::optional<std::filesystem::path> file, std::string installationId)
    : RecordingAttribution(std::move(installationId)) {
  if (!file) return;
  std::error_code ec;
  if (!file->parent_path().empty()) std::filesystem::create_directories(file->parent_path(), ec);
  // Append mode keeps the lines of earlier runs. If the open fails, out_ stays null and the lines
  // are kept in memory only.
  out_ = std::fopen(file->c_str(), "ab");
}

EventFileAttribution::~EventFileAttribution() {
  if (out_) std::fclose(out_);
}

std::vector<std::string> EventFileAttribution::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void EventFileAttribution::Emit(EventRecord record) {
  // An indent of -1 gives a single line, and bytes that are not UTF-8 are replaced instead of
  // making dump throw.
  std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  // One lock covers both writes, so the file and lines_ keep the same order.
  std::lock_guard lock(mutex_);
  if (out_) {
    std::fputs((line + "\n").c_str(), out_);
    std::fflush(out_);
  }
  lines_.push_back(std::move(line));
}

std::vector<std::string> ReadEventFile(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

}  // namespace sdk
