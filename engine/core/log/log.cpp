#include "engine/core/log/log.h"

#include <algorithm>
#include <iostream>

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

void LogSink::Write(LogLevel level, std::string_view message) {
  std::lock_guard lock(mutex_);
  if (echo_ && level >= echoLevel_) {
    // One insertion per line so lines from different threads never interleave.
    std::string text;
    text.reserve(message.size() + 12);
    text += '[';
    text += LogLevelName(level);
    text += "] ";
    text += message;
    text += '\n';
    *echoTo_ << text << std::flush;
  }
  if (captureLimit_ == 0) {
    ++dropped_;
    return;
  }
  if (lines_.size() == captureLimit_) {
    lines_.pop_front();
    ++dropped_;
  }
  lines_.push_back(LogLine{level, std::string(message)});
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
  return {lines_.begin(), lines_.end()};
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
  dropped_ = 0;
}

}  // namespace engine
