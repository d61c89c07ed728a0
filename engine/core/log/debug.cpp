#include "engine/core/log/debug.h"

#include <iostream>

#include "engine/core/world/world.h"

namespace engine {

namespace {
void Write(LogLevel level, std::string_view message) {
  if (World* world = World::current()) {
    world->log().Write(level, message);
  } else {
    std::cerr << "[" << LogLevelName(level) << "] " << message << "\n";
  }
}
}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Debug, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }
void Debug::DrawRay(Vector3, Vector3, Color, float) {}
void Debug::DrawLine(Vector3, Vector3, Color, float) {}

}  // namespace engine
