/*
 * Polls the class-wide start flag and the level manager's result flags every frame and turns them
 * into tweens and label text. Start fetches the level manager from the same object; without it the
 * start tweens still run, but no labels are written and no result panel comes. The result panels
 * wait in a coroutine before they move.
 */
#include "game/puzzles/road_repair/m01_anim_manager.h"

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "game/foundation/helpers.h"
#include "game/puzzles/road_repair/m01_level_managers.h"
#include "game/puzzles/road_repair/m01_presenters.h"

namespace game {

void m01_animManager::Start() { levelManager = GetComponent<m01_levelManagers>(); }

void m01_animManager::Update() {
  if (m01_levelManagers::_startBtnDown) {
    _hintUI();
    _startBtnUI();
  }
  if (!levelManager) return;
  if (levelManager->_victory) StartCoroutine(ShowPanel(victory_Rect.get(), victory_pos));
  if (levelManager->_defeat) StartCoroutine(ShowPanel(defeat_rect.get(), defeat_pos));
}

Coroutine m01_animManager::ShowPanel(RectTransform* panel, Vector2 onScreen) {
  // Kept as a Ref across the wait so that a panel destroyed meanwhile is skipped.
  const Ref<RectTransform> target = panel;
  co_await Helpers::NewWaitForSeconds(kResultDelay);
  if (target) UITween::AnchoredMove(target.get(), onScreen, _animSpeed);
}

// Update does not call this; it is reached directly or through the name table below.
void m01_animManager::_processUI() {
  if (process_Rect) UITween::AnchoredMove(process_Rect.get(), process_Pos, _animSpeed);
}

void m01_animManager::_hintUI() { TweenHintBoard(hint_Rect.get(), hint_pos, _animSpeed); }

void m01_animManager::_startBtnUI() {
  TweenStartButton(startBtn_Rect.get(), startBtn_pos, startBtn_size, _animSpeed);
  if (levelManager) WriteRoadRepairLabels(*levelManager, _timeTxt.get(), _sandTxt.get(), _rollerTxt.get());
}

void m01_animManager::_TweenKillAll() { Tween::KillAll(); }

const NamedOperations* m01_animManager::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<m01_animManager>({
      {"_processUI", &m01_animManager::_processUI},
      {"_hintUI", &m01_animManager::_hintUI},
      {"_startBtnUI", &m01_animManager::_startBtnUI},
      {"_TweenKillAll", &m01_animManager::_TweenKillAll},
  });
  return &ops;
}

}  // namespace game
