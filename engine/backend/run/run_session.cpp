/*
 * Carries a run from its options to its closing message. Config is needed first, to create the
 * World; Start then checks the outputs, opens the input session and runs the game's set-up; Finish
 * comes after the last frame. Start and Finish print their own failure through Complain, so a
 * caller has only to return an error status. The options are held by reference and must outlive
 * the session.
 */
#include "engine/backend/run/run_session.h"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/app/application_info.h"
#include "engine/core/prefs/prefs_path.h"
#include "engine/core/world/world.h"

namespace engine {

namespace {
// Empty when a file could be written at `path` now; otherwise why not. Checked before the run so
// that an output the run cannot write is known before its frames are spent.
std::string CannotWrite(const std::string& path) {
  namespace fs = std::filesystem;
  // With an error code, status and is_directory report trouble without throwing; a missing file
  // simply counts as not existing.
  std::error_code ec;
  const fs::path file(path);
  const auto status = fs::status(file, ec);
  if (fs::exists(status)) {
    // Refuses folders and devices, /dev/null among them.
    if (!fs::is_regular_file(status)) return "not a regular file";
    if (::access(path.c_str(), W_OK) != 0) return std::strerror(errno);
    return {};
  }
  // A bare name such as "out.png" has no parent path, so the current folder is checked.
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) return "no folder " + folder.string();
  // Creating a file needs both write and search permission on its folder.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return "the folder " + folder.string() + ": " + std::strerror(errno);
  return {};
}

void Line(std::FILE* to, const std::string& commandName, const char* format, std::va_list args) {
  if (!commandName.empty()) std::fprintf(to, "%s: ", commandName.c_str());
  std::vfprintf(to, format, args);
  std::fputc('\n', to);
  // Flushed because stdout is usually fully buffered when piped, and the line would otherwise wait
  // there.
  std::fflush(to);
}
}  // namespace

WorldConfig RunSession::Config(RuntimePlatform platform) const {
  const RunIdentity& id = options_.identity;
  ApplicationInfo product;
  product.productName = id.productName;
  product.identifier = id.identifier;
  product.companyName = id.companyName;
  // An identity without a version leaves the default of ApplicationInfo in place.
  if (!id.version.empty()) product.version = id.version;

  WorldConfig config;
  // Only the low 32 bits count: seeds 1 and 4294967297 give the same run, and -1 becomes
  // 4294967295.
  config.randomSeed = static_cast<uint32_t>(options_.seed);
  config.echoLevel = options_.echoLevel;
  config.application = DetectHostApplicationInfo(std::move(product));
  // Set after the host detection, so the runner's platform is the one that holds.
  config.application.platform = platform;
  if (!id.dataFolder.empty()) config.prefsPath = DefaultPrefsPath(id.dataFolder, id.dataDirVariable);
  return config;
}

bool RunSession::Start(World& world) {
  const struct {
    const std::string& path;
    const char* what;
  } outputs[] = {{options_.recordPath, "the input recording"}, {options_.screenshotPath, "the screenshot"}};
  for (const auto& output : outputs) {
    if (output.path.empty()) continue;
    if (const std::string problem = CannotWrite(output.path); !problem.empty()) {
      Complain("cannot write %s '%s': %s", output.what, output.path.c_str(), problem.c_str());
      return false;
    }
  }
  std::string error;
  if (!input_.Open(world, options_.replayPath, options_.recordPath, &error)) {
    Complain("cannot replay '%s': %s", options_.replayPath.c_str(), error.c_str());
    return false;
  }
  // Runs last, so the game sets nothing up for a run that has already failed.
  if (options_.setup) options_.setup(world);
  return true;
}

bool RunSession::Finish(World& world) {
  if (options_.finished) options_.finished(world);
  // `finished` has run by now and saw the World before it quit. The recording is closed after the
  // quit, so a failure there undoes neither step.
  world.Quit();
  std::string error;
  if (!input_.Close(&error)) {
    Complain("cannot write the input recording '%s': %s", options_.recordPath.c_str(), error.c_str());
    return false;
  }
  return true;
}

void RunSession::Say(const char* format, ...) const {
  std::va_list args;
  va_start(args, format);
  Line(stdout, options_.identity.commandName, format, args);
  va_end(args);
}

void RunSession::Complain(const char* format, ...) const {
  std::va_list args;
  va_start(args, format);
  Line(stderr, options_.identity.commandName, format, args);
  va_end(args);
}

}  // namespace engine
