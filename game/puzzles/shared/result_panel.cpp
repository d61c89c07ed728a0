#include "game/puzzles/shared/result_panel.h"

#include "engine/tween/ui_tweens.h"

namespace game {

void ResultPanel::Bring(RectTransform* panel, Vector2 onScreen, float duration, Image* dim) {
  if (dim) dim->SetEnabled(true);
  if (panel) UITween::AnchoredMove(panel, onScreen, duration);
}

}  // namespace game
