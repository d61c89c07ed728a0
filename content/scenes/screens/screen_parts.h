#pragma once
// The builders of the level screens, one a screen, called by BuildLevelScreens.
#include "content/scenes/screens/screen_kit.h"
#include "engine/ui/controls/button.h"
#include "game/levels/screens/end_game_ui.h"
#include "game/levels/screens/hud/deactive_object.h"

namespace content::screens {

// The HUD under its puzzle-time hider: level label, crash bar and stars, pause button, target
// arrow and distance, speed, mission popup and the hold hint. Returns the pause button.
engine::Button* BuildHud(const ScreenKit& kit, Transform* canvas);
// The three steps of the gameplay tutorial.
void BuildTutorial(const ScreenKit& kit, Transform* canvas);
// The pause panel, hidden; `pauseButton` shows it.
void BuildPausePanel(const ScreenKit& kit, Transform* canvas, engine::Button* pauseButton);
// The win screen with its collect-all-stars popup, hidden.
game::EndGameUI* BuildWinScreen(const ScreenKit& kit, Transform* canvas);
// The fail screen's always-active object and its hidden popup.
void BuildFailScreen(const ScreenKit& kit, Transform* canvas);

}  // namespace content::screens
