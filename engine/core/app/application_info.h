#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/app/runtime_platform.h"
#include "engine/core/app/screen_info.h"
#include "engine/core/app/system_language.h"

namespace engine {

// What the game knows about itself and the device it runs on. The engine names no product: the
// executable sets version, identifier, product and company.
struct ApplicationInfo {
  RuntimePlatform platform = RuntimePlatform::Headless;
  std::string version = "1.0.0";
  std::string identifier;
  std::string productName;
  std::string companyName;
  int targetFrameRate = -1;  // -1: the platform's default rate
  SystemLanguage systemLanguage = SystemLanguage::Unknown;
  std::string deviceModel;
  std::string deviceName;
  // Stable per device and application; never the raw machine id.
  std::string deviceUniqueIdentifier;
  std::string operatingSystem;
  bool isFocused = true;
  bool isPlaying = true;
  bool internetReachable = false;  // the game runs offline
};

struct HostUname {
  std::string sysname;   // "Linux"
  std::string nodename;  // host name
  std::string release;   // kernel release
  std::string machine;   // "x86_64"
};

// Where detection reads the host from; tests substitute fakes. An empty
// function or nullopt means "not available".
struct HostSources {
  std::function<std::optional<std::string>(const std::string& name)> getEnv;
  std::function<std::optional<std::string>(const std::string& path)> readFile;
  std::function<std::optional<HostUname>()> uname;
};

// The real environment, files and uname(2).
HostSources RealHostSources();

// Fills in `product` (the application's own fields) for this Linux host, platform LinuxPlayer:
//  - systemLanguage from the first non-empty LC_ALL, LC_MESSAGES, LANG;
//  - operatingSystem "<sysname> <release>", plus ", <PRETTY_NAME>" from
//    /etc/os-release (or /usr/lib/os-release);
//  - deviceName from the host name, deviceModel from the machine type;
//  - deviceUniqueIdentifier from /etc/machine-id (or /var/lib/dbus/machine-id) and the
//    product's identifier, see DeviceIdentifierFromMachineId; kUnknownDeviceIdentifier without one.
// deviceName and deviceModel are "unknown" when uname is not available.
ApplicationInfo DetectHostApplicationInfo(const HostSources& sources, ApplicationInfo product = {});
ApplicationInfo DetectHostApplicationInfo(ApplicationInfo product = {});

}  // namespace engine
