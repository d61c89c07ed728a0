/*
 * Brings a puzzle's result on screen, with the music started before the panel moves; the dimming
 * is immediate and only the panel is animated, and a null image or panel skips just its own step.
 */
#include "game/puzzles/shared/result_panel.h"

#include "engine/tween/ui_tweens.h"
#include "game/foundation/audio_system.h"

namespace game {

void ResultPanel::Bring(RectTransform* panel, Vector2 onScreen, float duration, Image* dim) {
  if (dim) dim->SetEnabled(true);
  if (panel) UITween::AnchoredMove(panel, onScreen, duration);
}

}  // namespace game

namespace game {

void ResultPanel::Present(const AudioClipPtr& music, RectTransform* panel, Vector2 onScreen, Image* dim) {
  if (AudioSystem* audio = AudioSystem::Instance()) audio->PlaySound(music, 1);
  Bring(panel, onScreen, kMoveTime, dim);
}

}  // namespace game
