/*
 * Turns the start press, the baton's hits and the time left into a win or a loss, and enables the
 * matching presentation. The press raises the flag that Update polls; game checks then raise a
 * result flag, which Update picks up in a later frame to start the delayed panel. Routines are
 * started anew each frame, so many wait at the same time and each does one frame's work.
 */
#include "game/puzzles/robber/m04_level_manager.h"

#include "game/foundation/helpers.h"
#include "game/puzzles/robber/m04_bar.h"
#include "game/puzzles/robber/m04_figures.h"
#include "game/puzzles/robber/m04_presenters.h"
#include "game/puzzles/shared/m04_win_effect.h"
#include "game/puzzles/shared/m05_move.h"
#include "game/puzzles/shared/play_again.h"

namespace game {

void m04_levelManager::Start() {
  _gameStart = false;
  _victory = false;
  _defeat = false;
  // A hit that landed after the last play's time ran out must not win this one.
  m04_batonFly::_robberHurt = false;
  m04_batonFly::_currentHit = 0;
  // Still refers to the last play's collider; the baton's Awake fills it again.
  m04_batonFly::plgcld = nullptr;
  m04_checkCorrect::_isFlying = false;
  m_startAnim = GetComponent<m04_startAnim>();
  m_victoryAnim = GetComponent<m04_victoryAnim>();
  m_defeatAnim = GetComponent<m04_defeatAnim>();
  m_winEffect = GetComponent<m04_winEffect>();
}

void m04_levelManager::_startBtnDown() {
  _gameStart = true;
  // The movers have their own flag, lowered by their start steps, so the press must raise both.
  m05_move::_gameStart = true;
}

void m04_levelManager::Update() {
  if (_gameStart) StartCoroutine(GameCheck());
  if (_victory) StartCoroutine(ShowResult(true));
  if (_defeat) StartCoroutine(ShowResult(false));
}

Coroutine m04_levelManager::GameCheck() {
  if (m_startAnim) m_startAnim->SetEnabled(true);
  co_await Helpers::NewWaitForSeconds(kCheckDelay);
  if (_btnCheckDown) _btnCheckDown->SetActive(true);
  if (_requireTime > 0) {
    // Checks start once a frame and wait equally long, so about one resumes per frame and taking
    // off a single frame time keeps the countdown in step with the clock. A win freezes it.
    if (!_victory) _requireTime -= Time::deltaTime();
    if (m04_batonFly::_currentHit == _requireHit) {
      // Checks go on after a win; with the count back at 0 they do not match a `_requireHit` of 3
      // and repeat the win.
      m04_batonFly::_currentHit = 0;
      _victory = true;
      if (m_winEffect) m_winEffect->SetEnabled(true);
      if (_barUI) Object::Destroy(_barUI.get());
    }
  } else {
    _defeat = true;
    if (m_playAgain) m_playAgain->SetEnabled(true);
    if (_barUI) Object::Destroy(_barUI.get());
  }
  // 19.98 becomes 19, and a last value just below zero, such as -0.01, becomes 0.
  i_requireTime = static_cast<int>(_requireTime);
}

Coroutine m04_levelManager::ShowResult(bool victory) {
  co_await Helpers::NewWaitForSeconds(kResultDelay);
  if (victory && m_victoryAnim) m_victoryAnim->SetEnabled(true);
  if (!victory && m_defeatAnim) m_defeatAnim->SetEnabled(true);
}

const NamedOperations* m04_levelManager::Operations() const {
  static const NamedOperations ops =
      NamedOperations::Of<m04_levelManager>({{"_startBtnDown", &m04_levelManager::_startBtnDown}});
  return &ops;
}

}  // namespace game
