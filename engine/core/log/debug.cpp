/*
 * Sends the static debug calls to the log of the current World through one helper, which writes to
 * stderr itself when no World is current.
 */
#include "engine/core/log/debug.h"

#include <iostream>

#include "engine/core/world/world.h"

namespace engine {

namespace {
void Write(LogLevel level, std::initializer_list<std::string_view> parts) {
  if (World* world = World::current()) {
    world->log().Write(level, parts);
    return;
  }
  // This path applies no echo level and captures nothing, so every message appears, in the same
  // "[level] text" shape the log uses.
  std::cerr << "[" << LogLevelName(level) << "] ";
  for (std::string_view part : parts) std::cerr << part;
  std::cerr << "\n";
}
}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Debug, {message}); }
void Debug::LogJoined(std::initializer_list<std::string_view> parts) { Write(LogLevel::Debug, parts); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, {message}); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, {message}); }
void Debug::DrawRay(Vector3, Vector3, Color, float) {}
void Debug::DrawLine(Vector3, Vector3, Color, float) {}

}  // namespace engine
