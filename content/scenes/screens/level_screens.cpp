/*
 * Calls the screen builders and passes on what they share: one kit goes to all five, and the HUD
 * comes before the pause panel because the panel needs the HUD's pause button.
 */
#include "content/scenes/screens/level_screens.h"

#include "content/scenes/screens/screen_parts.h"

namespace content {

game::EndGameUI* BuildLevelScreens(engine::Transform* runCanvas) {
  const screens::ScreenKit kit;
  engine::Button* pauseButton = screens::BuildHud(kit, ui::ScreenCanvas("HUDCanvas", 1)->transform());
  screens::BuildTutorial(kit, ui::ScreenCanvas("TutorialCanvas", 2)->transform());
  screens::BuildPausePanel(kit, ui::ScreenCanvas("PauseCanvas", 3)->transform(), pauseButton);
  game::EndGameUI* win = screens::BuildWinScreen(kit, runCanvas);
  screens::BuildFailScreen(kit, ui::ScreenCanvas("FailCanvas", 11)->transform());
  return win;
}

}  // namespace content
