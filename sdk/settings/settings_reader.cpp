/*
 * Reads typed values out of one JSON object and remembers which keys were asked for. The typed
 * getters go through Find, which records the key, then check type and range and throw through Fail
 * with the key's full name. Finish compares the record with the object, so it belongs after the
 * last read.
 */
#include "sdk/settings/settings_reader.h"

#include <cstdlib>

namespace sdk {

EnvironmentLookup ProcessEnvironment() {
  return [](const char* name) -> const char* { return std::getenv(name); };
}

SettingsObject::SettingsObject(const nlohmann::json* object, std::string file, std::string prefix)
    : object_(object), file_(std::move(file)), prefix_(std::move(prefix)) {
  if (object_ && !object_->is_object()) {
    // The prefix ends in a dot for joining names; it is cut here, so "database." is reported as
    // "database".
    throw SettingsError(file_ + ": " + (prefix_.empty() ? std::string("the file") : "\"" + prefix_.substr(0, prefix_.size() - 1) + "\"") +
                        " must be a JSON object");
  }
}

void SettingsObject::Fail(std::string_view key, std::string_view problem) const {
  throw SettingsError(file_ + ": \"" + Name(key) + "\" " + std::string(problem));
}

const nlohmann::json* SettingsObject::Find(std::string_view key) {
  // Recorded even when the key is absent, or when its value is about to be refused.
  read_.insert(std::string(key));
  if (!object_) return nullptr;
  auto it = object_->find(std::string(key));
  // An explicit null counts as left out: "port": null keeps the default.
  return it == object_->end() || it->is_null() ? nullptr : &*it;
}

// Does not record the key: one that is tested here and never read still fails in Finish().
bool SettingsObject::Has(std::string_view key) const {
  return object_ && object_->contains(std::string(key)) && !object_->at(std::string(key)).is_null();
}

std::string SettingsObject::Text(std::string_view key, std::string fallback) {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_string()) Fail(key, "must be a text");
  return v->get<std::string>();
}

std::int64_t SettingsObject::Integer(std::string_view key, std::int64_t fallback, std::int64_t min, std::int64_t max) {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  // 5.0 is refused, being a floating-point number in JSON. The range includes both ends.
  if (!v->is_number_integer() || v->get<std::int64_t>() < min || v->get<std::int64_t>() > max) {
    Fail(key, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  }
  return v->get<std::int64_t>();
}

bool SettingsObject::Flag(std::string_view key, bool fallback) {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  if (!v->is_boolean()) Fail(key, "must be true or false");
  return v->get<bool>();
}

std::string SettingsObject::Choice(std::string_view key, std::initializer_list<std::string_view> allowed,
                                   std::string fallback) {
  // The fallback goes through the same test, so it has to be one of the allowed words.
  std::string value = Text(key, fallback);
  std::string names;
  for (std::string_view a : allowed) {
    if (a == value) return value;
    names += (names.empty() ? "\"" : ", \"") + std::string(a) + "\"";
  }
  Fail(key, "must be one of " + names);
}

Secret SettingsObject::SecretText(std::string_view key, const char* envName, const EnvironmentLookup& env) {
  // Only whether it is a text is said: a wrong value is never echoed.
  std::string value = Text(key);
  // An empty text in the file counts as left out and lets the environment answer. If neither has a
  // value, the Secret is empty.
  if (value.empty() && env) {
    if (const char* fromEnv = env(envName)) value = fromEnv;
  }
  return Secret(std::move(value));
}

SettingsObject SettingsObject::Section(std::string_view key) {
  const nlohmann::json* v = Find(key);
  if (v && !v->is_object()) Fail(key, "must be a JSON object");
  // A section that is left out gives a reader over null, whose keys take their fallbacks. Names
  // grow by one part: "token" read in "database." is reported as "database.token".
  return SettingsObject(v, file_, Name(key) + ".");
}

void SettingsObject::Finish() const {
  // A section that is left out has no keys to check.
  if (!object_) return;
  for (const auto& [key, value] : object_->items()) {
    if (!read_.contains(key)) throw SettingsError(file_ + ": unknown key \"" + Name(key) + "\"");
  }
}

}  // namespace sdk
