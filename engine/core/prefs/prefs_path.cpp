/*
 * Builds the path of the preferences file from environment variables, falling back to the working
 * directory; it neither creates directories nor checks that they exist.
 */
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

std::filesystem::path DefaultPrefsPath(const std::string& folder, const std::string& dataDirVariable) {
  return DefaultPrefsPath(folder, dataDirVariable, [](const char* name) -> const char* { return std::getenv(name); });
}

std::filesystem::path DefaultPrefsPath(const std::string& folder, const std::string& dataDirVariable,
                                       const EnvLookup& getenv) {
  using std::filesystem::path;
  if (!dataDirVariable.empty()) {
    // The variable names the game's own directory, so the folder name is not appended here.
    if (const char* dir = NonEmpty(getenv, dataDirVariable.c_str())) return path(dir) / kFileName;
  }
  // A relative value is skipped and the search goes on with HOME.
  if (const char* xdg = NonEmpty(getenv, "XDG_DATA_HOME"); xdg && path(xdg).is_absolute()) {
    return path(xdg) / folder / kFileName;
  }
  if (const char* home = NonEmpty(getenv, "HOME")) return path(home) / ".local" / "share" / folder / kFileName;
  return path(".") / (folder + "-data") / kFileName;
}

}  // namespace engine
