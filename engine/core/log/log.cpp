/*
 * Formats log lines, echoes them to a stream and keeps the recent ones in a ring of slots. A write
 * passes through the echo filter and then into Capture, which fills a new slot or reuses the
 * oldest. Short texts sit in one shared character block at an offset given by the slot index, and
 * longer ones in the slot's own string. One mutex guards settings and capture alike, and readers
 * get copies or computed answers.
 */
#include "engine/core/log/log.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace engine {

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "unknown";
}

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
  for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
    // Comparing against LogLevelName keeps parsing and printing in step. The match is exact, so
    // "Debug" with a capital gives no level.
    if (name == LogLevelName(level)) return level;
  }
  return std::nullopt;
}

LogSink::LogSink(std::size_t captureLimit) : LogSink(std::cerr, captureLimit) {}

LogSink::LogSink(std::ostream& echoTo, std::size_t captureLimit)
    : echoTo_(&echoTo), captureLimit_(captureLimit) {}

// The braces select the initializer_list overload, where the work is done.
void LogSink::Write(LogLevel level, std::string_view message) { Write(level, {message}); }

void LogSink::Write(LogLevel level, std::initializer_list<std::string_view> parts) {
  // Held across both echo and capture, so the two record concurrent lines in the same order.
  std::lock_guard lock(mutex_);
  if (echo_ && level >= echoLevel_) {
    // One insertion per line so lines from different threads never interleave.
    std::string text;
    text += '[';
    text += LogLevelName(level);
    text += "] ";
    for (std::string_view part : parts) text += part;
    text += '\n';
    *echoTo_ << text << std::flush;
  }
  // Capture must not run with a limit of zero: it would find no slot to reuse and take a remainder
  // by zero.
  if (captureLimit_ == 0) {
    ++dropped_;
    return;
  }
  Capture(level, parts);
}

// The caller must hold mutex_ and have a non-zero limit. The mutex is not recursive, so neither
// this nor the other private helpers may call a public method that locks.
void LogSink::Capture(LogLevel level, std::initializer_list<std::string_view> parts) {
  std::size_t index;
  if (lines_.size() < captureLimit_) {
    if (lines_.empty()) {
      // A very large limit does not reserve all its storage at once; beyond the default the
      // vectors grow as lines arrive.
      const std::size_t room = std::min(captureLimit_, kDefaultCaptureLimit);
      lines_.reserve(room);
      text_.reserve(room * kLineRoom);
    }
    index = lines_.size();
    lines_.emplace_back();
    text_.resize(lines_.size() * kLineRoom);
  } else {
    index = oldest_;
    // With a limit of 3 holding A, B, C, line D overwrites slot 0 and oldest_ becomes 1, so
    // reading from there gives B, C, D.
    oldest_ = (oldest_ + 1) % lines_.size();
    ++dropped_;
  }
  Slot& slot = lines_[index];
  slot.level = level;
  slot.size = 0;
  for (std::string_view part : parts) slot.size += part.size();
  // A reused slot may still hold the long text of the line it replaces.
  slot.longText.clear();
  if (slot.size <= kLineRoom) {
    char* at = text_.data() + index * kLineRoom;
    for (std::string_view part : parts) at = std::copy(part.begin(), part.end(), at);
  } else {
    for (std::string_view part : parts) slot.longText += part;
  }
}

// The view points into the capture's storage, so it must be used or copied before the lock is
// released or another line is captured.
std::string_view LogSink::TextOf(std::size_t slot) const {
  const Slot& s = lines_[slot];
  if (s.size > kLineRoom) return s.longText;
  return {text_.data() + slot * kLineRoom, s.size};
}

template <class Visit>
void LogSink::ForEachLine(Visit visit) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // Until the ring is full oldest_ is 0 and this is simply i.
    const std::size_t slot = (oldest_ + i) % lines_.size();
    visit(lines_[slot].level, TextOf(slot));
  }
}

void LogSink::SetCaptureLimit(std::size_t limit) {
  std::lock_guard lock(mutex_);
  std::vector<LogLine> kept;
  // The texts are copied out first because clearing the storage would leave the views dangling.
  // Capturing them again in order puts the oldest in slot 0, as a ring of the new size needs.
  ForEachLine([&](LogLevel level, std::string_view text) { kept.push_back({level, std::string(text)}); });
  if (kept.size() > limit) {
    dropped_ += kept.size() - limit;
    kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(limit));
  }
  lines_.clear();
  text_.clear();
  oldest_ = 0;
  captureLimit_ = limit;
  for (const LogLine& line : kept) Capture(line.level, {line.message});
}

void LogSink::SetEcho(bool on) {
  std::lock_guard lock(mutex_);
  echo_ = on;
}

bool LogSink::echo() const {
  std::lock_guard lock(mutex_);
  return echo_;
}

void LogSink::SetEchoLevel(LogLevel lowest) {
  std::lock_guard lock(mutex_);
  echoLevel_ = lowest;
}

LogLevel LogSink::echoLevel() const {
  std::lock_guard lock(mutex_);
  return echoLevel_;
}

std::vector<LogLine> LogSink::Snapshot() const {
  std::lock_guard lock(mutex_);
  std::vector<LogLine> lines;
  lines.reserve(lines_.size());
  ForEachLine([&](LogLevel level, std::string_view text) { lines.push_back({level, std::string(text)}); });
  return lines;
}

bool LogSink::Contains(std::string_view substring, std::optional<LogLevel> level) const {
  std::lock_guard lock(mutex_);
  // Slots are searched in storage order, since age does not affect whether a match exists.
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if ((!level || lines_[i].level == *level) && TextOf(i).find(substring) != std::string_view::npos) return true;
  }
  return false;
}

int LogSink::Count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const Slot& line) { return line.level == level; }));
}

std::size_t LogSink::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

// Forgets the lines and the drop count; the limit and echo settings stay.
void LogSink::ClearCapture() {
  std::lock_guard lock(mutex_);
  lines_.clear();
  text_.clear();
  oldest_ = 0;
  dropped_ = 0;
}

}  // namespace engine
