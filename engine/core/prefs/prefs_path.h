#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Reads one environment variable; nullptr when unset.
using EnvLookup = std::function<const char*(const char*)>;

// Where the game keeps its preferences, first match wins:
//   $KERBSPRINT_DATA_DIR/prefs.json
//   $XDG_DATA_HOME/<productName>/prefs.json   (absolute paths only, per XDG)
//   $HOME/.local/share/<productName>/prefs.json
//   ./<productName>-data/prefs.json
// Empty variables count as unset. `getenv` defaults to the process environment.
std::filesystem::path DefaultPrefsPath(const std::string& productName);
std::filesystem::path DefaultPrefsPath(const std::string& productName, const EnvLookup& getenv);

}  // namespace engine
