/*
 * Runs a timed drag-to-slot round by polling flags every frame. Start clears the flags and finds
 * the presenters on the same object; Update then reads the final slot and starts coroutines that
 * share `timeRequire`, `completed` and `failed`. Results are shown by enabling those presenters,
 * whose own code does the rest.
 */
#include "game/puzzles/drag_to_slot/m02_level_manager.h"

#include "game/foundation/helpers.h"
#include "game/puzzles/drag_to_slot/m02_pieces.h"
#include "game/puzzles/drag_to_slot/m02_presenters.h"
#include "game/puzzles/shared/m04_win_effect.h"

namespace game {

void m02_levelManager::Start() {
  startButtonDown = false;
  completed = false;
  failed = false;
  m_startAnim = GetComponent<m02_startAnim>();
  m_victoryAnim = GetComponent<m02_victoryAnim>();
  m_defeatAnim = GetComponent<m02_defeatAnim>();
  m_winEffect = GetComponent<m04_winEffect>();
}

void m02_levelManager::Update() {
  if (startButtonDown) StartCoroutine(GameCheck());
  time = static_cast<int>(timeRequire);
  if (m_CheckCorrected && m_CheckCorrected->_isCorrected && !failed) {
    completed = true;
    StartCoroutine(ShowResult(true));
  }
  if (failed) StartCoroutine(ShowResult(false));
}

Coroutine m02_levelManager::GameCheck() {
  if (m_startAnim) m_startAnim->SetEnabled(true);
  co_await Helpers::NewWaitForSeconds(kCheckDelay);
  // Checks overlap, one started per frame, and each resumes once, so taking off a single frame's
  // time per check keeps the clock near real time.
  if (timeRequire > 0 && !completed) timeRequire -= Time::deltaTime();
  if (timeRequire < 0 && !completed) failed = true;
}

Coroutine m02_levelManager::ShowResult(bool victory) {
  if (_deactiveWhenWin) _deactiveWhenWin->SetActive(false);
  co_await Helpers::NewWaitForSeconds(kResultDelay);
  if (victory) {
    if (m_winEffect) m_winEffect->SetEnabled(true);
    if (m_victoryAnim) m_victoryAnim->SetEnabled(true);
  } else if (m_defeatAnim) {
    m_defeatAnim->SetEnabled(true);
  }
}

const NamedOperations* m02_levelManager::Operations() const {
  static const NamedOperations ops =
      NamedOperations::Of<m02_levelManager>({{"_startButtonDown", &m02_levelManager::_startButtonDown}});
  return &ops;
}

}  // namespace game
