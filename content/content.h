#pragma once
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace content {

// Everything the editor would have authored: the scene build list with its builders, the stored
// templates and the shared data assets, registered in `world`.
void RegisterContent(engine::World& world);

// Where a run starts.
struct GameStart {
  int level = 0;      // a level number from 1; 0: none
  std::string scene;  // a build-list scene to open by itself; empty: none
  bool fps = false;   // a frame-time label over the whole run
};

// What the application does at start-up once content is registered: the start-up hook (the
// persistent managers), then
//  - with a scene: that scene of the build list by itself, a level only set on the hand-over
//    record (an unknown scene is logged and nothing loads);
//  - with a level: that level straight away, as Play in the main menu would start it;
//  - otherwise the first scene of the build list.
// With fps, a frame-time label that outlives scene loads is added first.
void StartGame(engine::World& world, const GameStart& start);
inline void StartGame(engine::World& world, int level = 0) { StartGame(world, GameStart{level, {}}); }

// The build list's scene names, in build order.
std::vector<std::string> SceneNames(engine::World& world);

}  // namespace content
