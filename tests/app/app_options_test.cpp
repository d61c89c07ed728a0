/*
 * Checks how command-line arguments become run options and how a launch refuses options it cannot
 * use. The parsing tests pass argument lists through Parse and compare the outcome, the options or
 * the exact error text. The launch tests fill AppOptions by hand, call Launch in this process, and
 * read its returned status and the stderr text captured around the call. Those launches are
 * headless and must end with status 2 for an unknown scene and 1 for unusable files.
 */
#include "app/app_options.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/launch.h"

namespace app {
namespace {

// ParseCommandLine takes its arguments as main does, so the program name goes in front and an
// empty list still gives an argument count of 1. The list is taken by value, which leaves a test's
// own copy unchanged.
CommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "kerbsprint");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(AppOptionsTest, EachOptionLandsInTheRunOptions) {
  const CommandLine line = Parse({"--headless", "--frames", "0", "--seed", "7", "--record", "out.input", "--replay",
                                  "in.input", "--level", "3", "--scene", "map0", "--size", "320x480"});
  ASSERT_EQ(line.outcome, CommandLine::Outcome::Run) << line.error;
  const AppOptions& o = line.options;
  EXPECT_TRUE(o.headless);
  // Must hold before the dereference below: reading an empty optional is undefined, and an empty
  // one means no frame count was given.
  ASSERT_TRUE(o.run.frames.has_value());
  EXPECT_EQ(*o.run.frames, 0);  // zero frames is a run of its own, not "the default"
  EXPECT_EQ(o.run.seed, 7);
  EXPECT_EQ(o.run.recordPath, "out.input");
  EXPECT_EQ(o.run.replayPath, "in.input");
  EXPECT_EQ(o.start.level, 3);
  EXPECT_EQ(o.start.scene, "map0");
  EXPECT_EQ(o.run.width, 320);
  EXPECT_EQ(o.run.height, 480);

  EXPECT_EQ(Parse({"--services", "s.json"}).options.servicesFile, "s.json");

  const CommandLine debug = Parse({"--log", "debug"});
  ASSERT_EQ(debug.outcome, CommandLine::Outcome::Run);
  EXPECT_EQ(debug.options.run.echoLevel, engine::LogLevel::Debug);

  // With no arguments the frame count stays empty, unlike the explicit 0 above. Level 0 stands for
  // "none asked for"; it cannot be typed, as --level accepts numbers from 1.
  const CommandLine none = Parse({});
  ASSERT_EQ(none.outcome, CommandLine::Outcome::Run);
  EXPECT_EQ(none.options.run.echoLevel, engine::LogLevel::Warning);
  EXPECT_FALSE(none.options.run.frames.has_value());
  EXPECT_FALSE(none.options.headless);
  EXPECT_EQ(none.options.start.level, 0);

  // Two rules refuse this line: zero bench frames is an error by itself, and the two options
  // exclude each other. The table in the next test has a row for each.
  const CommandLine rendering = Parse({"--screenshot", "shot.png", "--bench-frames", "0"});
  EXPECT_EQ(rendering.outcome, CommandLine::Outcome::Error);
  const CommandLine bench = Parse({"--bench-frames", "600", "--demo"});
  ASSERT_EQ(bench.outcome, CommandLine::Outcome::Run);
  EXPECT_EQ(bench.options.run.benchFrames, 600);
  EXPECT_TRUE(bench.options.demo);
  EXPECT_EQ(Parse({"-h"}).outcome, CommandLine::Outcome::Help);
  // Help wins even after a valid option that would otherwise start a run.
  EXPECT_EQ(Parse({"--frames", "5", "--help"}).outcome, CommandLine::Outcome::Help);
}

TEST(AppOptionsTest, BadCommandLinesSayWhatIsWrong) {
  // The error is compared for equality, so an empty one demands that no message is given; it does
  // not mean "any message".
  struct Case {
    std::vector<const char*> args;
    std::string error;  // empty: the usage alone
  } cases[] = {
      {{"--bogus"}, "unknown argument '--bogus'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--scene"}, "--scene needs a value"},
      {{"--frames", "ten"}, "--frames takes a whole number from 0 to 9223372036854775807"},
      {{"--frames", "-1"}, "--frames takes a whole number from 0 to 9223372036854775807"},
      {{"--frames", "99999999999999999999"}, "--frames takes a whole number from 0 to 9223372036854775807"},
      {{"--seed", "1x"}, "--seed takes a whole number from 0 to 4294967295"},
      {{"--seed", "4294967296"}, "--seed takes a whole number from 0 to 4294967295"},
      {{"--seed", "99999999999999999999"}, "--seed takes a whole number from 0 to 4294967295"},
      {{"--level", "99999999999999999999"}, ""},
      {{"--level", "0"}, "--level takes a level number from 1"},
      {{"--level", "100001"}, "--level takes a level number from 1"},
      {{"--size", "15x400"}, ""},
      {{"--size", "400"}, ""},
      {{"--record", ""}, ""},
      {{"--scene", ""}, ""},
      {{"--bench-frames", "0"}, ""},
      {{"--screenshot", "a.png", "--headless"}, "--screenshot and --bench-frames draw frames, which --headless does not"},
      {{"--bench-frames", "5", "--headless"}, "--screenshot and --bench-frames draw frames, which --headless does not"},
      {{"--screenshot", "a.png", "--bench-frames", "5"}, "--screenshot and --bench-frames are separate runs"},
      {{"--demo", "--headless"}, "--demo shows a window, which --headless does not"},
      {{"--demo", "--scene", "map0"}, "--demo and --scene each choose what to show"},
      {{"--log", "verbose"}, "--log takes debug, info, warning or error"},
      {{"--log"}, "--log needs a value"},
      {{"--services", ""}, ""},
  };
  for (const Case& c : cases) {
    const CommandLine line = Parse(c.args);
    // The first argument labels a failure, so each row needs at least one. Rows for the same
    // option share the label.
    EXPECT_EQ(line.outcome, CommandLine::Outcome::Error) << c.args[0];
    EXPECT_EQ(line.error, c.error) << c.args[0];
  }
  // The accepted side of the limit: the table refuses 4294967296, one more, so the two together
  // fix the bound exactly.
  EXPECT_EQ(Parse({"--seed", "4294967295"}).options.run.seed, 4294967295LL);  // the largest 32-bit seed
}

TEST(AppOptionsTest, TheUsageListsEveryOption) {
  const std::string usage = Usage();
  // The value placeholders are part of the search text, so renaming one, such as FILE, fails here
  // just like dropping the option.
  for (const char* option : {"--headless", "--frames N", "--seed N", "--record FILE", "--replay FILE", "--level L",
                             "--scene NAME", "--size WxH", "--screenshot FILE", "--bench-frames N", "--demo", "--log LEVEL",
                             "--services FILE",
                             "--help, -h", "$KERBSPRINT_DATA_DIR/prefs.json"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
  size_t start = 0;
  // Measures each line without its newline. For "ab\ncd\n" the first end is 2, giving length 2;
  // then start becomes 3 and end 5, giving 2 again. The step must move start before it searches
  // from there.
  for (size_t end = usage.find('\n'); end != std::string::npos; start = end + 1, end = usage.find('\n', start)) {
    EXPECT_LE(end - start, 100u) << usage.substr(start, end - start);
  }
}

TEST(LaunchTest, AnUnknownSceneStopsBeforeTheRunWithStatusTwo) {
  AppOptions options;
  options.headless = true;
  options.start.scene = "Nowhere";
  ::testing::internal::CaptureStderr();
  const int status = Launch(options, false);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  // A search, not an equality check: the list of scenes goes on after these three, and map0 is
  // looked for separately.
  EXPECT_NE(err.find("kerbsprint: no scene 'Nowhere' in the build list; the scenes are: Loading, MainMenu, Delivery"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("map0"), std::string::npos) << err;
}

TEST(LaunchTest, ASettingsFileThatCantBeUsedStopsBeforeTheRunWithStatusOne) {
  const std::string file = ::testing::TempDir() + "/ks_launch_unknown_key.json";
  {
    std::FILE* out = std::fopen(file.c_str(), "w");
    ASSERT_NE(out, nullptr);
    // Well-formed JSON with a key that is not a known setting, so the refusal has to come from the
    // key check and not from the JSON parser. The message is expected to give the key with its
    // section, as "database.tokn".
    std::fputs(R"({"database": {"tokn": "x"}})", out);
    // Closing flushes the text to disk; Launch opens the file by its path and could otherwise find
    // it empty.
    std::fclose(out);
  }
  // The second path is never created, so it covers a missing file; only the first can name a bad
  // key.
  for (const std::string& path : {file, file + ".missing"}) {
    AppOptions options;
    options.headless = true;
    options.servicesFile = path;
    ::testing::internal::CaptureStderr();
    const int status = Launch(options, false);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1) << path;
    EXPECT_NE(err.find(path), std::string::npos) << err;
    if (path == file) {
      EXPECT_NE(err.find("database.tokn"), std::string::npos) << err;
    }
  }
  std::remove(file.c_str());
}

// Outputs the run could not write and inputs that are no recording stop it before its first frame.
TEST(LaunchTest, UnusableRunFilesStopBeforeTheRunWithStatusOne) {
  const std::string dir = ::testing::TempDir() + "/ks_launch_files";
  std::filesystem::create_directories(dir);
  const std::string fifo = dir + "/pipe.input";
  // mkfifo fails when the path exists, so a pipe left by an interrupted run has to go first.
  std::filesystem::remove(fifo);
  // A plain open of a pipe for reading blocks until a writer appears. A launch that opened the
  // replay before checking its file type would hang here instead of failing.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ::setenv("KERBSPRINT_DATA_DIR", (dir + "/data").c_str(), 1);
  // Each row sets either a record or a replay path and leaves the other empty, so the expected
  // message can come from one option only.
  struct Case {
    const char* what;
    std::string record, replay;
    std::string message;
  } cases[] = {
      {"record into a missing folder", "/no/such/folder/run.input", "",
       "kerbsprint: cannot write the input recording '/no/such/folder/run.input': no folder /no/such/folder"},
      {"record onto a folder", dir, "", "kerbsprint: cannot write the input recording '" + dir + "': not a regular file"},
      {"replay a device", "", "/dev/zero", "/dev/zero: not a regular file"},
      {"replay a folder", "", dir, dir + ": not a regular file"},
      {"replay a pipe", "", fifo, fifo + ": not a regular file"},
  };
  for (const Case& c : cases) {
    AppOptions options;
    options.headless = true;
    // Keeps the run empty should a launch wrongly accept the path, so the test fails on the status
    // instead of playing on.
    options.run.frames = 0;
    options.run.recordPath = c.record;
    options.run.replayPath = c.replay;
    ::testing::internal::CaptureStderr();
    const int status = Launch(options, false);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1) << c.what;
    EXPECT_NE(err.find(c.message), std::string::npos) << c.what << ": " << err;
  }
  ::unsetenv("KERBSPRINT_DATA_DIR");
  // Takes the pipe and the data folder with it, as both lie under this folder.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app
