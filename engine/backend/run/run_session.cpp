#include "engine/backend/run/run_session.h"

#include <cstdarg>
#include <cstdio>

#include "engine/core/app/application_info.h"
#include "engine/core/prefs/prefs_path.h"
#include "engine/core/world/world.h"

namespace engine {

namespace {
void Line(std::FILE* to, const std::string& commandName, const char* format, std::va_list args) {
  if (!commandName.empty()) std::fprintf(to, "%s: ", commandName.c_str());
  std::vfprintf(to, format, args);
  std::fputc('\n', to);
  std::fflush(to);
}
}  // namespace

WorldConfig RunSession::Config(RuntimePlatform platform) const {
  const RunIdentity& id = options_.identity;
  ApplicationInfo product;
  product.productName = id.productName;
  product.identifier = id.identifier;
  product.companyName = id.companyName;
  if (!id.version.empty()) product.version = id.version;

  WorldConfig config;
  config.randomSeed = static_cast<uint32_t>(options_.seed);
  config.echoLevel = options_.echoLevel;
  config.application = DetectHostApplicationInfo(std::move(product));
  config.application.platform = platform;
  if (!id.dataFolder.empty()) config.prefsPath = DefaultPrefsPath(id.dataFolder, id.dataDirVariable);
  return config;
}

bool RunSession::Start(World& world) {
  std::string error;
  if (!input_.Open(world, options_.replayPath, options_.recordPath, &error)) {
    Complain("cannot replay '%s': %s", options_.replayPath.c_str(), error.c_str());
    return false;
  }
  if (options_.setup) options_.setup(world);
  return true;
}

bool RunSession::Finish(World& world) {
  if (options_.finished) options_.finished(world);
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
