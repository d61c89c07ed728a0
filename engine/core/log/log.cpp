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
  return "unknown";
}

std::optional<LogLevel> ParseLogLevel(std::string_view name) {
  for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
    if (name == LogLevelName(level)) return level;
  }
  return std::nullopt;
}

LogSink::LogSink(std::size_t captureLimit) : LogSink(std::cerr, captureLimit) {}

LogSink::LogSink(std::ostream& echoTo, std::size_t captureLimit)
    : echoTo_(&echoTo), captureLimit_(captureLimit) {}

void LogSink::Write(LogLevel level, std::string_view message) { Write(level, {message}); }

void LogSink::Write(LogLevel level, std::initializer_list<std::string_view> parts) {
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
  if (captureLimit_ == 0) {
    ++dropped_;
    return;
  }
  std::string& line = NewLine(level);
  for (std::string_view part : parts) line += part;
}

std::string& LogSink::NewLine(LogLevel level) {
  if (lines_.size() < captureLimit_) {
    lines_.push_back(LogLine{level, {}});
    // Room for a usual line, so that the slot's later lines fit without growing it.
    lines_.back().message.reserve(kLineRoom);
    return lines_.back().message;
  }
  LogLine& reused = lines_[oldest_];
  oldest_ = (oldest_ + 1) % lines_.size();
  ++dropped_;
  reused.level = level;
  reused.message.clear();
  return reused.message;
}

template <class Visit>
void LogSink::ForEachLine(Visit visit) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) visit(lines_[(oldest_ + i) % lines_.size()]);
}

void LogSink::SetCaptureLimit(std::size_t limit) {
  std::lock_guard lock(mutex_);
  std::vector<LogLine> kept;
  ForEachLine([&](const LogLine& line) { kept.push_back(line); });
  if (kept.size() > limit) {
    dropped_ += kept.size() - limit;
    kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(limit));
  }
  lines_ = std::move(kept);
  oldest_ = 0;
  captureLimit_ = limit;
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
  ForEachLine([&](const LogLine& line) { lines.push_back(line); });
  return lines;
}

bool LogSink::Contains(std::string_view substring, std::optional<LogLevel> level) const {
  std::lock_guard lock(mutex_);
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return (!level || line.level == *level) &&
           line.message.find(substring) != std::string::npos;
  });
}

int LogSink::Count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const LogLine& line) { return line.level == level; }));
}

std::size_t LogSink::dropped() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void LogSink::ClearCapture() {
  std::lock_guard lock(mutex_);
  lines_.clear();
  oldest_ = 0;
  dropped_ = 0;
}

}  // namespace engine
