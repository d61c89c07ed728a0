#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "sdk/settings/secret.h"

namespace sdk {

// A settings file that can't be used; the text names the file and the key.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads an environment variable; nullptr when unset.
using EnvironmentLookup = std::function<const char*(const char*)>;
EnvironmentLookup ProcessEnvironment();

// One JSON object of a settings file. Each service section reads its keys through it; Finish()
// then fails on any key nobody read, so that a misspelt key is an error, not a silent default.
// Every error names the file and the key's full name ("database.token").
class SettingsObject {
 public:
  // `object` may be null (a section the file leaves out): every key then takes its default.
  SettingsObject(const nlohmann::json* object, std::string file, std::string prefix = "");

  bool Has(std::string_view key) const;
  std::string Text(std::string_view key, std::string fallback = "");
  std::int64_t Integer(std::string_view key, std::int64_t fallback, std::int64_t min, std::int64_t max);
  bool Flag(std::string_view key, bool fallback);
  // One of `allowed`.
  std::string Choice(std::string_view key, std::initializer_list<std::string_view> allowed, std::string fallback);
  // From the file, or else from the environment variable `envName`, read through `env`.
  Secret SecretText(std::string_view key, const char* envName, const EnvironmentLookup& env);
  // A nested section; its own Finish() checks its keys.
  SettingsObject Section(std::string_view key);

  void Finish() const;
  [[noreturn]] void Fail(std::string_view key, std::string_view problem) const;
  std::string Name(std::string_view key) const { return prefix_ + std::string(key); }
  const std::string& file() const { return file_; }

 private:
  const nlohmann::json* Find(std::string_view key);

  const nlohmann::json* object_;
  std::string file_;
  std::string prefix_;
  std::set<std::string, std::less<>> read_;
};

}  // namespace sdk
