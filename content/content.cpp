#include "content/content.h"

#include "content/assets/data_assets.h"
#include "content/scenes/build_list.h"
#include "content/templates/manager_templates.h"
#include "engine/core/world/world.h"
#include "engine/extras/pointer/collider_pointer.h"
#include "game/foundation/bootstrapper.h"

namespace content {

void RegisterContent(engine::World& world) {
  RegisterDataAssets(world.assets());
  RegisterManagerTemplates(world.templates());
  RegisterBuildList(world.scenes());
}

void StartGame(engine::World& world) {
  engine::ColliderPointerSystem::Ensure();
  game::Bootstrapper::Execute();
  world.scenes().LoadScene(0);
}

}  // namespace content
