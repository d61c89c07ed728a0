#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world/world.h"

namespace dev_tool {

// A headless World with the game's content registered, a silent log and one fixed step a frame,
// for a subcommand to build a few objects in and run.
class ToolWorld {
 public:
  ToolWorld();
  ~ToolWorld();
  engine::World& world() { return *world_; }
  void Step(int frames = 1);
  // The captured log lines that contain `part`, oldest first.
  std::vector<std::string> Lines(std::string_view part) const;

  static constexpr float kStep = 0.02f;

 private:
  std::unique_ptr<engine::World> world_;
};

}  // namespace dev_tool
