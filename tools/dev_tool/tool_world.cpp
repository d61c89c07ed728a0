/*
 * Owns one World from construction to Quit. The constructor gives it a manual clock, makes it
 * current, then sets the fixed step and registers the content; Step runs frames of that same
 * length, and Lines reads back the log that is not echoed.
 */
#include "tools/dev_tool/tool_world.h"

#include "content/content.h"
#include "engine/core/api/time.h"
#include "engine/core/clock/clock.h"

namespace dev_tool {

ToolWorld::ToolWorld() {
  engine::WorldConfig config;
  config.echoLog = false;
  config.clock = std::make_shared<engine::ManualClock>();
  world_ = std::make_unique<engine::World>(std::move(config));
  world_->MakeCurrent();
  engine::Time::SetFixedDeltaTime(kStep);
  content::RegisterContent(*world_);
}

ToolWorld::~ToolWorld() { world_->Quit(); }

void ToolWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) world_->Frame(kStep);
}

std::vector<std::string> ToolWorld::Lines(std::string_view part) const {
  std::vector<std::string> out;
  for (const engine::LogLine& line : world_->log().Snapshot()) {
    if (line.message.find(part) != std::string::npos) out.push_back(line.message);
  }
  return out;
}

}  // namespace dev_tool
