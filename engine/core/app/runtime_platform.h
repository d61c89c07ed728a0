#pragma once

#include <string_view>

namespace engine {

// What the game runs on. Headless is the test harness and servers; Editor is
// a development build run with the tools.
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, Editor, Headless };

// The enumerator's name, e.g. "IPhonePlayer".
std::string_view ToString(RuntimePlatform platform);

}  // namespace engine
