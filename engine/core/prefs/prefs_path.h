#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Reads one environment variable; nullptr when unset.
using EnvLookup = std::function<const char*(const char*)>;

// Where the game keeps its preferences, first match wins:
//   $<dataDirVariable>/prefs.json              (when the application names such a variable)
//   $XDG_DATA_HOME/<folder>/prefs.json         (absolute paths only, per XDG)
//   $HOME/.local/share/<folder>/prefs.json
//   ./<folder>-data/prefs.json
// Empty variables count as unset. `getenv` defaults to the process environment.
std::filesystem::path DefaultPrefsPath(const std::string& folder, const std::string& dataDirVariable);
std::filesystem::path DefaultPrefsPath(const std::string& folder, const std::string& dataDirVariable,
                                       const EnvLookup& getenv);

}  // namespace engine
