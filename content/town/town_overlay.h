#pragma once
#include "engine/core/math/vector2.h"
#include "engine/core/object/game_object.h"
#include "engine/render/camera/camera.h"
#include "game/foundation/money_display_data.h"
#include "game/town/buttons/building_interactions_pool.h"
#include "game/town/dialog/my_tower_confirm.h"
#include "game/town/hud/my_tower_hud.h"
#include "game/town/tutorial/my_tower_tutorial.h"

// The town's screen overlay: the HUD bar, the building buttons' pool, the tutorial and the
// unlock and upgrade dialog, laid out on a 1080 x 1920 portrait reference (legible down to
// 540 x 960 and in landscape).
namespace content::town {

inline constexpr const char* kButtonGroupTemplate = "BuildingInteractions";
inline constexpr engine::Vector2 kTownReferenceScreen{1080, 1920};

// The button group's template: three round labelled buttons (unlock, upgrade, collect) on one
// spot, wired to the group's handlers.
void BuildButtonGroup(engine::GameObject& root);

struct TownOverlay {
  game::BuildingInteractionsPool* pool = nullptr;
  game::MyTowerHUD* hud = nullptr;
  game::MyTowerConfirm* confirm = nullptr;
  game::MyTowerTutorial* tutorial = nullptr;
};

// The overlay's canvas, a root of the active scene, with everything on it. The tutorial's lines
// point at `tutorialPlot`.
TownOverlay BuildTownOverlay(game::MyTowerEventsController* hub, game::MoneyDisplayData* money,
                             engine::Camera* camera, engine::GameObject* tutorialPlot);

}  // namespace content::town
