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

// What the application does at start-up once content is registered: the start-up hook, then the
// first scene of the build list, or, with a level number, that level straight away (as Play in the
// main menu would start it).
void StartGame(engine::World& world, int level = 0);

// The build list's scene names, in build order.
std::vector<std::string> SceneNames(engine::World& world);

// For looking at one scene: the start-up hook, then the build-list scene `name` by itself. A level
// above 0 only sets the hand-over record's level. False when the build list has no such scene.
bool StartScene(engine::World& world, const std::string& name, int level = 0);

}  // namespace content
