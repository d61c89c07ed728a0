/*
 * Maps a RuntimePlatform to its name as a view of a string literal, which stays valid for the
 * whole run.
 */
#include "engine/core/app/runtime_platform.h"

namespace engine {

std::string_view ToString(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::Editor: return "Editor";
    case RuntimePlatform::Headless: return "Headless";
  }
  // Reached by a value with no case above, such as a cast integer.
  return "Unknown";
}

}  // namespace engine
