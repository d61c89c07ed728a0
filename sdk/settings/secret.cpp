#include "sdk/settings/secret.h"

namespace sdk {

bool Secret::Matches(const std::string& offered) const {
  // Every byte is looked at whatever the first difference, so timing tells nothing.
  unsigned char diff = value_.size() == offered.size() ? 0 : 1;
  const std::string& longer = value_.size() >= offered.size() ? value_ : offered;
  for (std::size_t i = 0; i < longer.size(); ++i) {
    const unsigned char a = i < value_.size() ? static_cast<unsigned char>(value_[i]) : 0;
    const unsigned char b = i < offered.size() ? static_cast<unsigned char>(offered[i]) : 0;
    diff |= a ^ b;
  }
  return diff == 0 && !value_.empty();
}

}  // namespace sdk
