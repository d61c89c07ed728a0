#pragma once
#include <string_view>

namespace engine {

// A component that lets clips key some of its float fields by name (curves of kind
// AnimatedProperty::NamedFloat). Enumerations and flags can be published as floats too.
//
//   bool GetAnimatedFloat(std::string_view name, float& value) const override {
//     if (name != "openness") return false;
//     value = openness_;
//     return true;
//   }
class AnimatedFloatProperties {
 public:
  virtual ~AnimatedFloatProperties() = default;
  // False when the component has no property of that name (value is then left alone).
  virtual bool GetAnimatedFloat(std::string_view name, float& value) const = 0;
  virtual bool SetAnimatedFloat(std::string_view name, float value) = 0;
};

}  // namespace engine
