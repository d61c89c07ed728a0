/*
 * Fills the scene manager's build list, pairing each scene name with the function that builds it.
 * The order matters: loading, main menu and delivery come first to match the index constants 0, 1
 * and 2 in the header.
 */
#include "content/scenes/build_list.h"

#include <string>

#include "content/levels/map0_levels.h"
#include "content/maps/map_scene.h"
#include "content/puzzles/m01_scene.h"
#include "content/puzzles/m02_scene.h"
#include "content/puzzles/m04_scene.h"
#include "content/puzzles/m05_scene.h"
#include "content/puzzles/m07_scene.h"
#include "content/scenes/delivery_scene.h"
#include "content/scenes/dev_tests_scene.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/town_scene.h"
#include "game/levels/flow/map_scene_name.h"

namespace content {

void RegisterBuildList(engine::SceneManager& scenes) {
  scenes.AddToBuildList("Loading", BuildLoadingScene);
  scenes.AddToBuildList("MainMenu", BuildMainMenuScene);
  scenes.AddToBuildList(kDeliverySceneName, BuildDeliveryScene);
  scenes.AddToBuildList(kTownSceneName, BuildTownScene);
  for (int map = 0; map < kMapSceneCount; ++map) {
    std::string name = game::MapSceneName(map);
    // The inner lambda copies the name, because the loop's string is gone by the time a scene is
    // built later.
    scenes.AddToBuildList(name, maps::MapSceneBuilder(name, [name] { return MapDetailTemplates(name); }));
  }
  for (const char* puzzle : kPuzzleIds) {
    // As a std::string the id is compared by its characters, not by pointer.
    const std::string id = puzzle;
    // An id without a branch here is passed over silently, so a new entry in kPuzzleIds needs its
    // own branch too.
    if (id == puzzles::kRoadRepairScene) {
      scenes.AddToBuildList(id, puzzles::BuildRoadRepairScene);
    } else if (id == puzzles::kDragToSlotScene) {
      scenes.AddToBuildList(id, puzzles::BuildDragToSlotScene);
    } else if (id == puzzles::kRobberScene) {
      scenes.AddToBuildList(id, puzzles::BuildRobberScene);
    } else if (id == puzzles::kRoadCrossingScene) {
      scenes.AddToBuildList(id, puzzles::BuildRoadCrossingScene);
    } else if (id == puzzles::kCatPawScene) {
      scenes.AddToBuildList(id, puzzles::BuildCatPawScene);
    }
  }
  scenes.AddToBuildList(kDevTestsSceneName, BuildDevTestsScene);  // reached by no menu
}

}  // namespace content
