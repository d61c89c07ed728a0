#include "engine/core/prefs/prefs_path.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kFileName = "prefs.json";

const char* NonEmpty(const EnvLookup& getenv, const char* name) {
  const char* value = getenv(name);
  return value && *value ? value : nullptr;
}

}  // namespace

std::filesystem::path DefaultPrefsPath(const std::string& productName) {
  return DefaultPrefsPath(productName, [](const char* name) -> const char* { return std::getenv(name); });
}

std::filesystem::path DefaultPrefsPath(const std::string& productName, const EnvLookup& getenv) {
  using std::filesystem::path;
  if (const char* dir = NonEmpty(getenv, "KERBSPRINT_DATA_DIR")) return path(dir) / kFileName;
  if (const char* xdg = NonEmpty(getenv, "XDG_DATA_HOME"); xdg && path(xdg).is_absolute()) {
    return path(xdg) / productName / kFileName;
  }
  if (const char* home = NonEmpty(getenv, "HOME")) return path(home) / ".local" / "share" / productName / kFileName;
  return path(".") / (productName + "-data") / kFileName;
}

}  // namespace engine
