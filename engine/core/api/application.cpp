/*
 * Forwards each static query to the World that is current at the moment of the call. Application
 * and SystemInfo read one shared ApplicationInfo, while Screen and Clock go to the World's own
 * screen and clock. Nothing is cached here, so a World must be current before a call, and
 * switching it changes the next answer.
 */
#include "engine/core/api/application.h"

#include "engine/core/world/world.h"

namespace engine {

namespace {
// Returns a reference, so SetTargetFrameRate changes the World's own record and not a copy.
ApplicationInfo& A() { return World::current()->application(); }
}  // namespace

RuntimePlatform Application::platform() { return A().platform; }
std::string Application::version() { return A().version; }
std::string Application::identifier() { return A().identifier; }
std::string Application::productName() { return A().productName; }
std::string Application::companyName() { return A().companyName; }
int Application::targetFrameRate() { return A().targetFrameRate; }
// Stored without clamping: -1 is a valid value, the platform's default rate.
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps; }
SystemLanguage Application::systemLanguage() { return A().systemLanguage; }
bool Application::isFocused() { return A().isFocused; }
bool Application::internetReachable() { return A().internetReachable; }
void Application::Quit() { World::current()->RequestQuit(); }

std::string SystemInfo::deviceModel() { return A().deviceModel; }
std::string SystemInfo::deviceName() { return A().deviceName; }
std::string SystemInfo::deviceUniqueIdentifier() { return A().deviceUniqueIdentifier; }
std::string SystemInfo::operatingSystem() { return A().operatingSystem; }

int Screen::width() { return World::current()->screen().width; }
int Screen::height() { return World::current()->screen().height; }
float Screen::dpi() { return World::current()->screen().dpi; }

DateTime Clock::UtcNow() { return World::current()->clock().UtcNow(); }
DateTime Clock::Now() { return World::current()->clock().Now(); }

}  // namespace engine
