/*
 * Fills a world with the game's content and then starts a run in it. RegisterContent comes first:
 * StartGame opens scenes from the build list registered there, and SceneNames reads that same
 * list. StartGame chooses the first scene from GameStart and passes a level on through the
 * LevelController's m_deliData.
 */
#include "content/content.h"

#include "content/assets/data_assets.h"
#include "content/assets/store_catalogue.h"
#include "content/frontend/skin_catalogue.h"
#include "content/frontend/skin_shop_page.h"
#include "content/levels/map0_levels.h"
#include "content/puzzles/puzzle_resources.h"
#include "content/scenes/build_list.h"
#include "content/scenes/dev_tests_scene.h"
#include "content/scenes/screens/level_screens.h"
#include "content/templates/manager_templates.h"
#include "content/templates/traffic.h"
#include "content/templates/vehicles.h"
#include "content/town/town_content.h"
#include "engine/core/world/world.h"
#include "sdk/services.h"
#include "engine/extras/pointer/collider_pointer.h"
#include "game/delivery/devtools/fps_display.h"
#include "game/foundation/bootstrapper.h"
#include "game/levels/flow/level_controller.h"

namespace content {

void RegisterContent(engine::World& world) {
  RegisterDataAssets(world.assets());
  RegisterManagerTemplates(world.templates());
  RegisterVehicleTemplates(world.templates());
  frontend::RegisterSkinCatalogue(world);
  frontend::RegisterSkinShopTemplates(world.templates());
  RegisterTrafficTemplates(world.templates());
  RegisterScreenTemplates(world.templates());
  RegisterMap0Details(world.templates());
  town::RegisterTownContent(world);
  RegisterDevTestTemplates(world.templates());
  RegisterBuildList(world.scenes());
  puzzles::RegisterPuzzleResources();
  sdk::Services::Of(world).SetStoreCatalogue(StoreCatalogue());
}

void StartGame(engine::World& world, const GameStart& start) {
  engine::ColliderPointerSystem::Ensure();
  game::Bootstrapper::Execute();
  if (start.fps) {
    engine::GameObject* label = engine::GameObject::Create("FPSDisplay");
    label->AddComponent<game::FPSDisplay>();
    engine::Object::DontDestroyOnLoad(label);
  }
  // Looked up only after Bootstrapper::Execute, which brings up the persistent managers. Without a
  // controller, or with one that has no m_deliData, there is nowhere to put a level.
  game::LevelController* flow = game::LevelController::Instance();
  const bool record = flow && flow->m_deliData;
  if (!start.scene.empty()) {
    // Level 0 leaves the level already in the record untouched.
    if (start.level > 0 && record) flow->m_deliData->level = start.level;
    world.scenes().LoadScene(start.scene);
    return;
  }
  // A level can be started only through the record, so level 3 without one opens build index 0,
  // just as level 0 does.
  if (start.level <= 0 || !record) {
    world.scenes().LoadScene(0);
    return;
  }
  flow->m_deliData->level = start.level;
  flow->LoadDeliverySceneMain();
}

std::vector<std::string> SceneNames(engine::World& world) {
  std::vector<std::string> names;
  for (int i = 0; i < world.scenes().buildListCount(); ++i) names.push_back(world.scenes().NameOfBuildIndex(i));
  return names;
}

}  // namespace content
