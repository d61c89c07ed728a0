/*
 * Keeps the round's clock and decides its outcome. The start press lets Update run GameStep, which
 * counts down and sends out paws; victory comes from the time running out, defeat from a paw
 * calling FoodTaken, and each checks the other's flag first. The cat and the paws read the static
 * flags directly.
 */
#include "game/puzzles/cat_paw/m07_level_manager.h"

#include "game/foundation/helpers.h"
#include "game/puzzles/cat_paw/m07_cat.h"
#include "game/puzzles/shared/m04_win_effect.h"
#include "game/puzzles/shared/m05_move.h"
#include "game/puzzles/shared/m05_result_anims.h"

namespace game {

void m07_levelManager::FoodTaken() {
  if (!_victory) _defeat = true;
}

void m07_levelManager::Start() {
  // Static flags outlast the scene, so each start must clear them or the last round's result would
  // count at once.
  _victory = false;
  _defeat = false;
  _startBtnDown = false;
  _currentTime = _timeToActiveRandomHand;
  _currentGameTime = _gameTime;
  m_startAnim = GetComponent<m07_startAnim>();
  m_victoryAnim = GetComponent<m05_victoryAnim>();
  m_defeatAnim = GetComponent<m05_defeatAnim>();
  m_winEffect = GetComponent<m04_winEffect>();
}

void m07_levelManager::Update() {
  if (_startBtnDown) GameStep();
  if (_victory) StartCoroutine(ShowResult(true));
  if (_defeat) StartCoroutine(ShowResult(false));
}

void m07_levelManager::GameStep() {
  if (_currentGameTime <= 0) {
    if (!_defeat) _victory = true;
  } else if (!_defeat) {
    _currentGameTime -= Time::deltaTime();
    // Cut to whole seconds: 19.98 gives 19, and the last second reads 0.
    i_currentGameTime = static_cast<int>(_currentGameTime);
  }
  if (m_startAnim) m_startAnim->SetEnabled(true);
  // -1 stands for an empty list, for which no paw is sent.
  const int drawn = pussyHand.empty() ? -1 : Random::Range(0, static_cast<int>(pussyHand.size()));
  m05_move::_gameStart = true;
  _currentTime -= Time::deltaTime();
  // The wait runs only from the start press, so with 2 s the first paw comes about 2 s after it.
  if (_currentTime < 0) {
    if (drawn >= 0 && pussyHand[static_cast<size_t>(drawn)]) pussyHand[static_cast<size_t>(drawn)]->SetActive(true);
    _currentTime = _timeToActiveRandomHand;
  }
}

Coroutine m07_levelManager::ShowResult(bool victory) {
  if (victory && m_winEffect) m_winEffect->SetEnabled(true);
  co_await Helpers::NewWaitForSeconds(kResultDelay);
  if (victory && m_victoryAnim) m_victoryAnim->SetEnabled(true);
  if (!victory && m_defeatAnim) m_defeatAnim->SetEnabled(true);
}

const NamedOperations* m07_levelManager::Operations() const {
  static const NamedOperations ops =
      NamedOperations::Of<m07_levelManager>({{"_startButtonDown", &m07_levelManager::_startButtonDown}});
  return &ops;
}

}  // namespace game
