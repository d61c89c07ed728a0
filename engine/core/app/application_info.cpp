/*
 * Builds the ApplicationInfo for a Linux host from environment variables, files and uname, all
 * reached through HostSources. The public function takes the product's own fields and overwrites
 * the platform, language and device fields using the Detect helpers. A source that is absent or
 * yields nothing leads to a fallback value, not an error.
 */
#include "engine/core/app/application_info.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/core/app/device_identifier.h"

namespace engine {

namespace {

constexpr const char* kUnknown = "unknown";

// Calling an empty std::function would throw, so an absent source is turned into nullopt first.
std::optional<std::string> Env(const HostSources& sources, const std::string& name) {
  if (!sources.getEnv) return std::nullopt;
  return sources.getEnv(name);
}

std::optional<std::string> File(const HostSources& sources, const std::string& path) {
  if (!sources.readFile) return std::nullopt;
  return sources.readFile(path);
}

SystemLanguage DetectLanguage(const HostSources& sources) {
  // The POSIX order of precedence for message language.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::optional<std::string> value = Env(sources, name);
    // An empty variable is skipped, but the first non-empty one decides, even if its locale maps
    // to Unknown.
    if (value && !value->empty()) return LanguageFromLocale(*value);
  }
  return SystemLanguage::Unknown;
}

// PRETTY_NAME from an os-release file; values may be quoted.
std::optional<std::string> PrettyName(const std::string& osRelease) {
  std::istringstream lines(osRelease);
  for (std::string line; std::getline(lines, line);) {
    constexpr std::string_view kKey = "PRETTY_NAME=";
    if (!line.starts_with(kKey)) continue;
    std::string value = line.substr(kKey.size());
    // getline strips only the newline, so a file with CRLF endings leaves a '\r' that would hide
    // the closing quote.
    if (!value.empty() && value.back() == '\r') value.pop_back();
    // Only a matching pair is removed: "My OS" in quotes becomes My OS. The size check stops a
    // lone quote from counting as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    if (!value.empty()) return value;
  }
  return std::nullopt;
}

std::string DetectOperatingSystem(const HostSources& sources, const std::optional<HostUname>& host) {
  // Sysname Linux, release 6.1 and pretty name My OS give "Linux 6.1, My OS"; without uname it
  // starts with plain "Linux".
  std::string os = host && !host->sysname.empty() ? host->sysname : "Linux";
  if (host && !host->release.empty()) os += " " + host->release;
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    if (const auto content = File(sources, path)) {
      if (const auto pretty = PrettyName(*content)) os += ", " + *pretty;
      // The first readable file ends the search, even when it holds no PRETTY_NAME.
      break;
    }
  }
  return os;
}

std::string DetectDeviceId(const HostSources& sources, const std::string& applicationIdentifier) {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    const auto content = File(sources, path);
    // systemd writes "uninitialized" until the first boot completes.
    if (!content || content->starts_with("uninitialized")) continue;
    std::string id = DeviceIdentifierFromMachineId(*content, applicationIdentifier);
    // A file without a usable id, such as a blank one, falls through to the next path.
    if (id != kUnknownDeviceIdentifier) return id;
  }
  return std::string(kUnknownDeviceIdentifier);
}

}  // namespace

HostSources RealHostSources() {
  HostSources sources;
  sources.getEnv = [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
  sources.readFile = [](const std::string& path) -> std::optional<std::string> {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    // An empty file sets failbit on content, yet str() still returns an empty string, which stays
    // distinct from the nullopt of an unreadable file.
    content << file.rdbuf();
    return content.str();
  };
  sources.uname = []() -> std::optional<HostUname> {
    struct utsname u;
    if (::uname(&u) != 0) return std::nullopt;
    return HostUname{u.sysname, u.nodename, u.release, u.machine};
  };
  return sources;
}

ApplicationInfo DetectHostApplicationInfo(const HostSources& sources, ApplicationInfo product) {
  ApplicationInfo info = std::move(product);
  info.platform = RuntimePlatform::LinuxPlayer;
  info.systemLanguage = DetectLanguage(sources);

  // One uname result serves the system, name and model fields, so they agree with each other.
  const std::optional<HostUname> host = sources.uname ? sources.uname() : std::nullopt;
  info.operatingSystem = DetectOperatingSystem(sources, host);
  info.deviceName = host && !host->nodename.empty() ? host->nodename : kUnknown;
  info.deviceModel = host && !host->machine.empty() ? host->machine : kUnknown;
  // The product's identifier goes into the id, so it must be set before this call; changing it
  // later gives the device another id.
  info.deviceUniqueIdentifier = DetectDeviceId(sources, info.identifier);
  return info;
}

ApplicationInfo DetectHostApplicationInfo(ApplicationInfo product) {
  return DetectHostApplicationInfo(RealHostSources(), std::move(product));
}

}  // namespace engine
