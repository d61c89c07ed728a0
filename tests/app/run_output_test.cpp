/*
 * Runs the built program as a separate process and judges it by its exit status and printed text.
 * Each test puts together a shell command, and RunWithoutDisplay sends its two output streams to
 * files, reads them back into an Output and deletes the folder. Saved data therefore does not pass
 * from one run to the next.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace app {
namespace {

namespace fs = std::filesystem;

// The status stays -1 when the shell did not exit normally, for instance when a signal ended it.
struct Output {
  int status = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as an empty string.
std::string Slurp(const fs::path& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Runs `command` through the shell with no display and a fresh data folder, as CI and a
// headless `make play` would.
Output RunWithoutDisplay(const std::string& command) {
  // Process id and test name keep test processes running side by side out of each other's folders.
  const fs::path dir = fs::temp_directory_path() / ("ks_app_test_" + std::to_string(::getpid()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  // The folder paths are quoted here, but `command` goes in as it is, so callers quote their own
  // paths.
  const std::string line = "env -u DISPLAY -u WAYLAND_DISPLAY KERBSPRINT_DATA_DIR='" + (dir / "data").string() + "' " +
                           command + " >'" + (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
  Output result;
  const int raw = std::system(line.c_str());
  // system() returns a wait status, not the exit code: on Linux an exit with 2 comes back as 512,
  // which WEXITSTATUS turns into 2.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.out = Slurp(dir / "out");
  result.err = Slurp(dir / "err");
  fs::remove_all(dir);
  return result;
}

const std::string kExe = KS_KERBSPRINT_EXE;
const std::string kSource = KS_SOURCE_DIR;
// Built from kSource, so it must stay below it: globals in one file are initialized in order.
const std::string kLevel1Run =
    " --headless --level 1 --frames 720 --replay '" + kSource + "/content/recordings/level1.input'";

TEST(RunOutputTest, MakePlayHeadlessPrintsTheSummaryAndNothingBelowWarnings) {
  const Output run = RunWithoutDisplay("bash '" + kSource + "/scripts/play.sh' '" + kExe + "'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("kerbsprint: level 1: packages delivered 1 of 1"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("end of the road reached"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("scenes passed: Loading, MainMenu, Delivery, map0;"), std::string::npos)
      << "a first run: the story skipped, Play tapped\n" << run.out;
  for (const char* quiet : {"[info]", "[debug]"}) {
    EXPECT_EQ(run.err.find(quiet), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find(quiet), std::string::npos) << run.out;
  }
}

TEST(RunOutputTest, TheLogLevelChoosesWhichLinesShow) {
  struct Case {
    const char* level;
    bool debugLines;
  } cases[] = {{"debug", true}, {"info", false}, {"warning", false}, {"error", false}};
  for (const Case& c : cases) {
    const Output run = RunWithoutDisplay("'" + kExe + "'" + kLevel1Run + " --log " + c.level);
    EXPECT_EQ(run.status, 0) << c.level << ": " << run.err;
    // Compares presence with expectation, so a debug line that shows at "info" fails as well as
    // one missing at "debug".
    EXPECT_EQ(run.err.find("[debug] Set next road part = ") != std::string::npos, c.debugLines) << c.level << ": " << run.err;
    EXPECT_NE(run.out.find("packages delivered 1 of 1"), std::string::npos) << c.level;
  }
}

}  // namespace
}  // namespace app
