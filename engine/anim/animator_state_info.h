#pragma once
#include <string>
#include <string_view>

namespace engine {

// The state an animator is playing, as GetCurrentStateInfo reports it.
struct AnimatorStateInfo {
  std::string name;
  int shortNameHash = 0;     // Animator::StringToHash(name)
  float normalizedTime = 0;  // 0 at the start, 1 at the end of one play; keeps counting in loops
                             // and past the end of a clip that does not loop
  float length = 0;          // of the state's clip, in seconds (1 for a state without a clip)
  float speed = 1;           // the state's speed times its speed parameter
  bool loop = false;

  // The state's name, or "Base Layer.<name>".
  bool IsName(std::string_view stateName) const {
    constexpr std::string_view kLayer = "Base Layer.";
    if (stateName == name) return true;
    return stateName.size() == kLayer.size() + name.size() && stateName.starts_with(kLayer) &&
           stateName.substr(kLayer.size()) == name;
  }
};

}  // namespace engine
