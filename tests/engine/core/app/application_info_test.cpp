/*
 * Checks the default application and screen values and how host facts become an ApplicationInfo.
 * Most detection tests fill a FakeHost with environment variables, files and a uname result, hand
 * its Sources to DetectHostApplicationInfo and compare the fields that come back, so they do not
 * depend on the machine running them. The last test reads the real host and can check only the
 * form of the values and that they repeat.
 */
#include "engine/core/app/application_info.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/app/device_identifier.h"

namespace engine {
namespace {

// Environment and files start empty while uname starts filled, so a test states just the facts it
// is about and clears uname to take it away.
struct FakeHost {
  std::map<std::string, std::string> env;
  std::map<std::string, std::string> files;
  std::optional<HostUname> uname = HostUname{"Linux", "kitchen-pc", "6.1.0-18-amd64", "x86_64"};

  // The lambdas capture `this` and look things up when called, so the host must outlive the
  // sources made from it. An absent entry gives nullopt, which is distinct from an entry holding
  // an empty string.
  HostSources Sources() const {
    HostSources s;
    s.getEnv = [this](const std::string& name) -> std::optional<std::string> {
      auto it = env.find(name);
      if (it == env.end()) return std::nullopt;
      return it->second;
    };
    s.readFile = [this](const std::string& path) -> std::optional<std::string> {
      auto it = files.find(path);
      if (it == files.end()) return std::nullopt;
      return it->second;
    };
    s.uname = [this] { return uname; };
    return s;
  }
};

const std::string kMachineId = "0123456789abcdef0123456789abcdef";

TEST(ApplicationInfoTest, Defaults) {
  const ApplicationInfo info;
  EXPECT_EQ(info.platform, RuntimePlatform::Headless);  // nothing detected
  EXPECT_EQ(info.version, "1.0.0");
  EXPECT_EQ(info.identifier, "");  // the executable names the product
  EXPECT_EQ(info.productName, "");
  EXPECT_EQ(info.companyName, "");
  EXPECT_EQ(info.targetFrameRate, -1);
  EXPECT_FALSE(info.internetReachable);
  EXPECT_TRUE(info.isFocused);
  EXPECT_TRUE(info.isPlaying);

  const ScreenInfo screen;
  EXPECT_EQ(screen.width, 1080);
  EXPECT_EQ(screen.height, 1920);
  EXPECT_EQ(screen.dpi, 440.0f);
}

TEST(ApplicationInfoTest, RuntimePlatformNames) {
  EXPECT_EQ(ToString(RuntimePlatform::Android), "Android");
  EXPECT_EQ(ToString(RuntimePlatform::IPhonePlayer), "IPhonePlayer");
  EXPECT_EQ(ToString(RuntimePlatform::Headless), "Headless");
}

TEST(ApplicationInfoTest, DetectsDeviceAndSystemFromTheHost) {
  FakeHost host;
  host.env = {{"LANG", "de_DE.UTF-8"}};
  // The newline ends the file as it would on disk; the expected id below is made from the bare
  // machine id, so detection has to trim it.
  host.files = {{"/etc/machine-id", kMachineId + "\n"},
                {"/etc/os-release", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"}};
  ApplicationInfo product;
  product.productName = "Some Game";
  product.identifier = "com.example.somegame";
  const ApplicationInfo info = DetectHostApplicationInfo(host.Sources(), product);
  EXPECT_EQ(info.platform, RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(info.systemLanguage, SystemLanguage::German);
  // Joined from uname's system name and release, then PRETTY_NAME without its quotes; the NAME
  // line is not used.
  EXPECT_EQ(info.operatingSystem, "Linux 6.1.0-18-amd64, Debian GNU/Linux 12 (bookworm)");
  EXPECT_EQ(info.deviceName, "kitchen-pc");
  EXPECT_EQ(info.deviceModel, "x86_64");
  EXPECT_EQ(info.deviceUniqueIdentifier, DeviceIdentifierFromMachineId(kMachineId, "com.example.somegame"));
  // The raw machine id must not appear anywhere inside the published identifier.
  EXPECT_EQ(info.deviceUniqueIdentifier.find(kMachineId), std::string::npos);
  EXPECT_EQ(info.productName, "Some Game");  // the product's own fields are kept
}

TEST(ApplicationInfoTest, LanguagePrecedence) {
  struct Case {
    std::map<std::string, std::string> env;
    SystemLanguage language;
  };
  // LC_ALL beats LC_MESSAGES, which beats LANG. A variable that is set but names no language still
  // wins: LC_ALL=C gives Unknown and does not fall back to the French in LANG.
  const Case cases[] = {
      {{}, SystemLanguage::Unknown},
      {{{"LANG", "fr_FR.UTF-8"}}, SystemLanguage::French},
      {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "it_IT"}}, SystemLanguage::Italian},
      {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "it_IT"}, {"LC_ALL", "ja_JP"}}, SystemLanguage::Japanese},
      {{{"LANG", "fr_FR"}, {"LC_ALL", ""}}, SystemLanguage::French},  // empty means unset
      {{{"LANG", "fr_FR"}, {"LC_ALL", "C"}}, SystemLanguage::Unknown},
  };
  for (const Case& c : cases) {
    FakeHost host;
    host.env = c.env;
    EXPECT_EQ(DetectHostApplicationInfo(host.Sources()).systemLanguage, c.language)
        << "LANG=" << (c.env.count("LANG") ? c.env.at("LANG") : "-");
  }
}

TEST(ApplicationInfoTest, DeviceIdSources) {
  ApplicationInfo product;
  product.identifier = "com.ondrel.kerbsprint";
  // One expected value serves both file locations, since the id depends on the machine id and
  // product identifier, not on where the machine id was read.
  const std::string expected = DeviceIdentifierFromMachineId(kMachineId, product.identifier);
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;
    std::string id;
  };
  // A file holding only a newline counts as empty and the D-Bus copy is tried next. The text
  // "uninitialized" is not hashed as if it were an id; with no other file present it yields the
  // unknown identifier.
  const Case cases[] = {
      {"machine-id", {{"/etc/machine-id", kMachineId}}, expected},
      {"dbus fallback", {{"/var/lib/dbus/machine-id", kMachineId}}, expected},
      {"empty machine-id falls through", {{"/etc/machine-id", "\n"}, {"/var/lib/dbus/machine-id", kMachineId}}, expected},
      {"uninitialized", {{"/etc/machine-id", "uninitialized\n"}}, std::string(kUnknownDeviceIdentifier)},
      {"none", {}, std::string(kUnknownDeviceIdentifier)},
  };
  for (const Case& c : cases) {
    FakeHost host;
    host.files = c.files;
    EXPECT_EQ(DetectHostApplicationInfo(host.Sources(), product).deviceUniqueIdentifier, c.id) << c.name;
  }
}

TEST(ApplicationInfoTest, MissingHostFacts) {
  FakeHost host;
  host.uname = std::nullopt;
  // With no /etc/os-release the copy under /usr/lib is read, and single quotes around the name are
  // stripped like double ones.
  host.files = {{"/usr/lib/os-release", "PRETTY_NAME='Arch Linux'\n"}};
  const ApplicationInfo info = DetectHostApplicationInfo(host.Sources());
  // Without uname the release is left out and the system name is still "Linux".
  EXPECT_EQ(info.operatingSystem, "Linux, Arch Linux");
  EXPECT_EQ(info.deviceName, "unknown");
  EXPECT_EQ(info.deviceModel, "unknown");

  // No sources at all must not crash.
  const ApplicationInfo bare = DetectHostApplicationInfo(HostSources{});
  // The platform does not rest on any host source, so it is LinuxPlayer even here, unlike the
  // Headless of a default ApplicationInfo.
  EXPECT_EQ(bare.platform, RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(bare.operatingSystem, "Linux");
  EXPECT_EQ(bare.deviceUniqueIdentifier, kUnknownDeviceIdentifier);
}

// Values differ per machine; only their shape is checked.
TEST(ApplicationInfoTest, RealHostIsWellFormedAndStable) {
  const ApplicationInfo info = DetectHostApplicationInfo();
  EXPECT_EQ(info.platform, RuntimePlatform::LinuxPlayer);
  EXPECT_FALSE(info.operatingSystem.empty());
  EXPECT_FALSE(info.deviceName.empty());
  // Asserted rather than expected, so a wrong length stops the test before the digits are looked
  // at.
  ASSERT_EQ(info.deviceUniqueIdentifier.size(), 32u);
  EXPECT_EQ(info.deviceUniqueIdentifier.find_first_not_of("0123456789abcdef"), std::string::npos);
  // A second, separate detection must give the same id, so nothing random or time-based may enter
  // it.
  EXPECT_EQ(DetectHostApplicationInfo().deviceUniqueIdentifier, info.deviceUniqueIdentifier);
}

}  // namespace
}  // namespace engine
