/*
 * Registers the town's assets and its button group template, which BuildTownOverlay later looks up
 * by the same name.
 */
#include "content/town/town_content.h"

#include "content/town/town_buildings.h"
#include "content/town/town_overlay.h"
#include "engine/core/world/world.h"

namespace content::town {

void RegisterTownContent(engine::World& world) {
  RegisterTownAssets(world.assets());
  world.templates().Register(kButtonGroupTemplate, BuildButtonGroup);
}

}  // namespace content::town
