/*
 * Checks that a LogSink sends each line two ways: to an output stream as prefixed text, and into a
 * bounded in-memory capture that tests can query. The echo can be filtered by level or turned off
 * without affecting the capture. The capture works as a ring that gives up its oldest lines once
 * full and counts them as dropped. Most tests write to a string stream, so both sides can be
 * compared after the same calls.
 */
#include "engine/core/log/log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(LogSinkTest, EchoesEachLevelWithItsPrefix) {
  struct Case {
    LogLevel level;
    const char* expected;
  };
  const Case cases[] = {
      {LogLevel::Debug, "[debug] hello\n"},
      {LogLevel::Info, "[info] hello\n"},
      {LogLevel::Warning, "[warning] hello\n"},
      {LogLevel::Error, "[error] hello\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out;
    LogSink log(out);
    log.Write(c.level, "hello");
    EXPECT_EQ(out.str(), c.expected);
  }
}

TEST(LogSinkTest, TheEchoLevelHidesLowerLinesButTheCaptureKeepsThem) {
  std::ostringstream out;
  LogSink log(out);
  EXPECT_EQ(log.echoLevel(), LogLevel::Debug);
  log.SetEchoLevel(LogLevel::Warning);
  log.Debug("Set next road part = a");
  log.Info("note");
  log.Warning("slow");
  log.Error("broken");
  EXPECT_EQ(out.str(), "[warning] slow\n[error] broken\n");
  // All four lines are captured, including the two the echo left out.
  EXPECT_EQ(log.Snapshot().size(), 4u);
  EXPECT_TRUE(log.Contains("Set next road part = a", LogLevel::Debug));
  EXPECT_TRUE(log.Contains("note", LogLevel::Info));
}

TEST(LogSinkTest, LevelNamesReadBack) {
  for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
    EXPECT_EQ(ParseLogLevel(LogLevelName(level)), level);
  }
  // Names must match exactly: a capital letter, a short form or an empty string gives no value.
  for (const char* bad : {"", "Debug", "warn", "verbose"}) EXPECT_FALSE(ParseLogLevel(bad).has_value()) << bad;
}

TEST(LogSinkTest, EchoOffStillCaptures) {
  std::ostringstream out;
  LogSink log(out);
  log.SetEcho(false);
  log.Error("quiet");
  EXPECT_EQ(out.str(), "");
  ASSERT_EQ(log.Snapshot().size(), 1u);
  EXPECT_EQ(log.Snapshot()[0].message, "quiet");
  EXPECT_EQ(log.Snapshot()[0].level, LogLevel::Error);
}

TEST(LogSinkTest, QueriesFilterByLevelAndSubstring) {
  std::ostringstream out;
  LogSink log(out);
  log.Info("loaded level 3");
  log.Warning("slow frame");
  log.Error("cannot open prefs.json");
  log.Error("cannot open save.dat");

  // Without a level the search covers lines of every level; with one, both text and level must
  // match.
  EXPECT_TRUE(log.Contains("prefs.json"));
  EXPECT_TRUE(log.Contains("prefs.json", LogLevel::Error));
  EXPECT_FALSE(log.Contains("prefs.json", LogLevel::Warning));
  EXPECT_FALSE(log.Contains("level 4"));
  EXPECT_EQ(log.Count(LogLevel::Info), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);

  log.ClearCapture();
  EXPECT_TRUE(log.Snapshot().empty());
  EXPECT_FALSE(log.Contains("prefs.json"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(LogSinkTest, CaptureKeepsOnlyTheMostRecentLines) {
  std::ostringstream out;
  LogSink log(out, 3);
  log.SetEcho(false);
  for (int i = 0; i < 5; ++i) log.Info("line " + std::to_string(i));

  const std::vector<LogLine> lines = log.Snapshot();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].message, "line 2");
  EXPECT_EQ(lines[2].message, "line 4");
  EXPECT_EQ(log.dropped(), 2u);
}

TEST(LogSinkTest, AJoinedLineAndANewLimitKeepTheNewestInOrder) {
  std::ostringstream out;
  LogSink log(out, 4);
  log.SetEchoLevel(LogLevel::Info);
  // Six debug lines into four places drop two, and the joined line drops a third. Debug is below
  // the echo level, so only the joined line reaches the stream.
  for (int i = 0; i < 6; ++i) log.Write(LogLevel::Debug, {"line ", std::to_string(i)});
  log.Write(LogLevel::Info, {"joined ", "line"});
  EXPECT_EQ(out.str(), "[info] joined line\n");

  // Shrinking from four lines to two drops two more, making five, and "last" pushes out the sixth.
  // The newest lines must survive the shrink in their old order.
  log.SetCaptureLimit(2);
  log.Info("last");
  const std::vector<LogLine> lines = log.Snapshot();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].message, "joined line");
  EXPECT_EQ(lines[1].message, "last");
  EXPECT_EQ(log.dropped(), 6u);
  EXPECT_EQ(log.Count(LogLevel::Debug), 0);
}

// Lines longer than the room a slot keeps, mixed with short ones, through the ring and a new limit.
TEST(LogSinkTest, LongAndShortLinesKeepTheirTextThroughTheRing) {
  std::ostringstream out;
  LogSink log(out, 3);
  log.SetEcho(false);
  // Odd numbers give a line longer than kLineRoom, even ones a short line, so a reused slot has to
  // switch between the two.
  const auto line = [](int i) {
    return i % 2 ? std::string(LogSink::kLineRoom + i, 'x') + std::to_string(i) : "short " + std::to_string(i);
  };
  for (int i = 0; i < 8; ++i) log.Write(LogLevel::Info, {line(i)});
  std::vector<LogLine> lines = log.Snapshot();
  ASSERT_EQ(lines.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i].message, line(5 + i)) << i;
  EXPECT_TRUE(log.Contains(std::string(LogSink::kLineRoom, 'x') + "x7"));
  EXPECT_FALSE(log.Contains("short 4"));

  // Growing the limit drops nothing: the three held lines stay, a fourth joins them, and the
  // dropped count is still 5.
  log.SetCaptureLimit(5);
  log.Write(LogLevel::Warning, {line(8), " ", line(9)});
  lines = log.Snapshot();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].message, line(5));
  EXPECT_EQ(lines[3].message, line(8) + " " + line(9));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_EQ(log.dropped(), 5u);
}

TEST(LogSinkTest, ConcurrentWritersLoseNoLineAndNeverInterleave) {
  std::ostringstream out;
  LogSink log(out);
  constexpr int kThreads = 4;
  constexpr int kLinesEach = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&log, t] {
      for (int i = 0; i < kLinesEach; ++i) log.Warning("worker " + std::to_string(t));
    });
  }
  // The stream is read only after every writer has finished, since a string stream has no locking
  // of its own.
  for (std::thread& thread : threads) thread.join();

  // Count looks at captured lines, so the default capture limit must be at least 4 * 500 = 2000
  // for this to hold.
  EXPECT_EQ(log.Count(LogLevel::Warning), kThreads * kLinesEach);
  std::istringstream echoed(out.str());
  std::string line;
  int echoedLines = 0;
  while (std::getline(echoed, line)) {
    ++echoedLines;
    EXPECT_EQ(line.rfind("[warning] worker ", 0), 0u) << line;
    // Thread numbers have one digit, so every intact line has the same length; ten or more threads
    // would break this check.
    EXPECT_EQ(line.size(), std::string("[warning] worker 0").size()) << line;
  }
  EXPECT_EQ(echoedLines, kThreads * kLinesEach);
}

}  // namespace
}  // namespace engine
