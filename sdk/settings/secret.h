#pragma once
#include <string>
#include <utility>

namespace sdk {

// A token or key from the settings file or the environment. It has no text form of its own, so
// it can't slip into a log line or a failure text: only the code that sends it reads it, with
// Reveal().
class Secret {
 public:
  Secret() = default;
  explicit Secret(std::string value) : value_(std::move(value)) {}

  bool empty() const { return value_.empty(); }
  const std::string& Reveal() const { return value_; }
  // Constant-time against `offered`, for a server checking a token.
  bool Matches(const std::string& offered) const;

 private:
  std::string value_;
};

}  // namespace sdk
