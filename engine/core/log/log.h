#pragma once

#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// In rising order. Debug is what game code writes to the debug log (Debug::Log); Info is the
// engine's own notes.
enum class LogLevel { Debug, Info, Warning, Error };

// "debug", "info", "warning" or "error".
std::string_view LogLevelName(LogLevel level);
// The level of one of those names; none for anything else.
std::optional<LogLevel> ParseLogLevel(std::string_view name);

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string message;
};

// Where engine and game messages go. Each line from the echo level up (every
// level by default) is echoed to stderr as "[<level>] <message>"; every line,
// whatever its level, is kept in a capture that tests inspect.
//
// Thread-safe: worker threads may write while the main thread reads. For that
// reason the capture is read through copies (Snapshot) and queries, never by
// reference. The capture keeps only the most recent lines so a long headless
// run stays bounded; older lines are dropped first. The capture's storage is made
// for the limit (up to the default one) at the first line, a line up to kLineRoom
// characters long is kept in it and a new line takes the slot of the one it drops,
// so a steady run's lines allocate nothing, before the limit or after it.
class LogSink {
 public:
  static constexpr std::size_t kDefaultCaptureLimit = 10000;
  static constexpr std::size_t kLineRoom = 96;  // characters each captured line keeps room for

  // The echo stream is injectable so tests can check the echoed text;
  // it defaults to std::cerr.
  explicit LogSink(std::size_t captureLimit = kDefaultCaptureLimit);
  LogSink(std::ostream& echoTo, std::size_t captureLimit = kDefaultCaptureLimit);

  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;

  void Write(LogLevel level, std::string_view message);
  // One line made of `parts` in order, built in the capture's storage.
  void Write(LogLevel level, std::initializer_list<std::string_view> parts);
  void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  void Info(std::string_view message) { Write(LogLevel::Info, message); }
  void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  void Error(std::string_view message) { Write(LogLevel::Error, message); }

  // Echo is on by default; capture happens either way.
  void SetEcho(bool on);
  bool echo() const;
  // Lines below this level are not echoed (they are still captured).
  void SetEchoLevel(LogLevel lowest);
  LogLevel echoLevel() const;

  // Keeps at most `limit` lines from now on, dropping the oldest beyond it.
  void SetCaptureLimit(std::size_t limit);

  // Copy of the captured lines, oldest first.
  std::vector<LogLine> Snapshot() const;
  // True if a captured line contains `substring` (and has `level`, if given).
  bool Contains(std::string_view substring, std::optional<LogLevel> level = {}) const;
  int Count(LogLevel level) const;
  // Lines evicted from the capture because of the limit since the last clear.
  std::size_t dropped() const;
  void ClearCapture();

 private:
  struct Slot {
    LogLevel level = LogLevel::Info;
    std::size_t size = 0;
    std::string longText;  // the text of a line longer than kLineRoom
  };
  // Captures one line made of `parts`, in a new slot or the oldest line's once full.
  void Capture(LogLevel level, std::initializer_list<std::string_view> parts);
  std::string_view TextOf(std::size_t slot) const;
  template <class Visit>
  void ForEachLine(Visit visit) const;  // visit(level, text), oldest first

  std::ostream* echoTo_;
  std::size_t captureLimit_;
  mutable std::mutex mutex_;
  // A ring: lines_[oldest_] is the oldest once the capture is full. Slot i's text, when it
  // fits, is text_[i * kLineRoom ...].
  std::vector<Slot> lines_;
  std::vector<char> text_;
  std::size_t oldest_ = 0;
  std::size_t dropped_ = 0;
  bool echo_ = true;
  LogLevel echoLevel_ = LogLevel::Debug;
};

}  // namespace engine
