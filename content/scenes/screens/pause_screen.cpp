/*
 * Builds the pause panel on a dim image that starts inactive. One component on it serves Restart
 * and Main menu; a second one opens and closes the panel, called by the HUD's pause button and by
 * Resume.
 */
#include "content/scenes/screens/screen_parts.h"
#include "engine/ui/ui.h"
#include "game/levels/screens/pause/pause_ui.h"

namespace content::screens {

using namespace engine;

void BuildPausePanel(const ScreenKit&, Transform* canvas, engine::Button* pauseButton) {
  Image* dim = Dim(canvas, "PausePanel");
  GameObject* panel = dim->gameObject();
  panel->SetActive(false);
  auto* pause = panel->AddComponent<game::PauseUI>();
  auto* shown = panel->AddComponent<game::DeactiveObject>();

  Text* title = nullptr;
  Image* card = Card("PauseCard", panel->transform(), {0, 20}, {380, 430}, palette::kHeader, &title);
  title->SetText("Paused");
  Button("Resume", card->transform(), {0, 70}, "Resume", {280, 76}, Color(0.2f, 0.65f, 0.3f, 1),
         [shown] { shown->Deative(); }, shown);
  Button("Restart", card->transform(), {0, -25}, "Restart", {280, 76}, palette::kHeader,
         [pause] { pause->RestartLevel(); }, pause);
  Button("MainMenu", card->transform(), {0, -120}, "Main menu", {280, 76}, palette::kQuietButton,
         [pause] { pause->ToMainMenu(); }, pause);
  // The way in has to be a button outside the panel, since the panel's own buttons are hidden with
  // it.
  pauseButton->onClick.Add([shown] { shown->Active(); }, shown);
}

}  // namespace content::screens
