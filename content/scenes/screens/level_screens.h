#pragma once
#include "engine/core/assets/template.h"
#include "engine/core/object/transform.h"
#include "game/levels/screens/end_game_ui.h"

namespace content {

// The delivery scene's level screens, for the 540x960 portrait reference, each on a canvas of
// its own in drawing order: the HUD (1), the gameplay tutorial (2), the pause panel (3), the win
// screen on the canvas of the run's screens (given), the fail popup (11); the loading cover
// (100) stays above them all. Covering screens dim and block what lies under them. Returns the
// win screen, hidden, for the run's UI manager.
game::EndGameUI* BuildLevelScreens(engine::Transform* runCanvas);

// The win screen's flying coin, "WinCoin".
inline constexpr const char* kWinCoinTemplate = "WinCoin";
void RegisterScreenTemplates(engine::TemplateStore& templates);

}  // namespace content
