#include "content/content.h"

#include <algorithm>

#include "content/assets/data_assets.h"
#include "content/levels/map0_levels.h"
#include "content/scenes/build_list.h"
#include "content/templates/manager_templates.h"
#include "content/templates/vehicles.h"
#include "content/town/town_content.h"
#include "engine/core/world/world.h"
#include "engine/extras/pointer/collider_pointer.h"
#include "game/foundation/bootstrapper.h"
#include "game/levels/flow/level_controller.h"

namespace content {

void RegisterContent(engine::World& world) {
  RegisterDataAssets(world.assets());
  RegisterManagerTemplates(world.templates());
  RegisterVehicleTemplates(world.templates());
  RegisterMap0Details(world.templates());
  town::RegisterTownContent(world);
  RegisterBuildList(world.scenes());
}

void StartGame(engine::World& world, int level) {
  engine::ColliderPointerSystem::Ensure();
  game::Bootstrapper::Execute();
  game::LevelController* flow = game::LevelController::Instance();
  if (level <= 0 || !flow || !flow->m_deliData) {
    world.scenes().LoadScene(0);
    return;
  }
  flow->m_deliData->level = level;
  flow->LoadDeliverySceneMain();
}

std::vector<std::string> SceneNames(engine::World& world) {
  std::vector<std::string> names;
  for (int i = 0; i < world.scenes().buildListCount(); ++i) names.push_back(world.scenes().NameOfBuildIndex(i));
  return names;
}

bool StartScene(engine::World& world, const std::string& name, int level) {
  const std::vector<std::string> names = SceneNames(world);
  if (std::find(names.begin(), names.end(), name) == names.end()) return false;
  engine::ColliderPointerSystem::Ensure();
  game::Bootstrapper::Execute();
  game::LevelController* flow = game::LevelController::Instance();
  if (level > 0 && flow && flow->m_deliData) flow->m_deliData->level = level;
  world.scenes().LoadScene(name);
  return true;
}

}  // namespace content
