/*
 * Moves the road-crossing puzzle's start and result pieces to their places and keeps the countdown
 * text current. One class tweens once when it is enabled and then only writes the countdown; the
 * other polls the level manager and the character in Update and tweens for as long as their flags
 * stand. Both send the start button through TweenPlayingButton, so it ends at the same size in
 * either.
 */
#include "game/puzzles/road_crossing/m05_presenters.h"

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "game/foundation/helpers.h"
#include "game/puzzles/road_crossing/m05_figures.h"
#include "game/puzzles/road_crossing/m05_level_manager.h"
#include "game/puzzles/shared/countdown_label.h"

namespace game {

void TweenPlayingButton(RectTransform* button, Vector2 to, float duration) {
  if (!button) return;
  UITween::Size(button, m05_startAnim::kPlayingButtonSize, duration);
  UITween::AnchoredMove(button, to, duration);
}

void m05_startAnim::Start() { levelManager = GetComponent<m05_levelManager>(); }

void m05_startAnim::OnEnable() {
  if (rect_hintBoard) UITween::AnchoredMove(rect_hintBoard.get(), kHintAway, kTweenTime);
  TweenPlayingButton(rect_startBtn.get(), pos_startBtn, kTweenTime);
}

void m05_startAnim::Update() {
  if (levelManager) CountdownLabel::Write(text_startBtn.get(), static_cast<float>(levelManager->i_timeToCross));
}

void m05_animation::Start() { script_levelManager = GetComponent<m05_levelManager>(); }

// The level manager gates the start tweens and the character gates the results, so a missing one
// silences only its own half.
void m05_animation::Update() {
  if (script_levelManager && script_levelManager->_gameStarted) {
    if (cvg_hintBoard) UITween::Fade(cvg_hintBoard.get(), 0, _timeAnimation);
    TweenPlayingButton(rect_startBtn.get(), pos_startBtn, _timeAnimation);
    CountdownLabel::Write(text_startBtn.get(), static_cast<float>(script_levelManager->i_timeToCross));
  }
  if (!script_character) return;
  if (script_character->_victory) StartCoroutine(Panel(rect_Victory.get(), pos_Victory));
  if (script_character->_defeat) StartCoroutine(Panel(rect_Defeat.get(), pos_Defeat));
}

Coroutine m05_animation::Panel(RectTransform* panel, Vector2 to) {
  // Tested again after the wait, because the panel may be destroyed during those kResultDelay
  // seconds; a null panel waits too and moves nothing.
  Ref<RectTransform> held = panel;
  co_await Helpers::NewWaitForSeconds(kResultDelay);
  if (held) UITween::AnchoredMove(held.get(), to, _timeAnimation);
}

void m05_animation::_TweenKillAll() { Tween::KillAll(); }

const NamedOperations* m05_animation::Operations() const {
  static const NamedOperations ops =
      NamedOperations::Of<m05_animation>({{"_TweenKillAll", &m05_animation::_TweenKillAll}});
  return &ops;
}

}  // namespace game
