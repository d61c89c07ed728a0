/*
 * Referees the road crossing: it starts the movers, tells when the walker has arrived and brings
 * up the result. The start press raises a flag; Update turns it into one GameCheck per frame, and
 * the checks do the work a second later. Victory is raised here and defeat by the walker on
 * contact, and Update sees both through the walker's flags.
 */
#include "game/puzzles/road_crossing/m05_level_manager.h"

#include "game/foundation/helpers.h"
#include "game/puzzles/road_crossing/m05_figures.h"
#include "game/puzzles/road_crossing/m05_presenters.h"
#include "game/puzzles/shared/m05_move.h"
#include "game/puzzles/shared/m05_result_anims.h"

namespace game {

float PlaneDistance(Vector3 a, Vector3 b) { return Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

Vector3 EndPointOf(const m05_move& move) {
  const int end = move._thatPointIs;
  if (end < 0 || end >= static_cast<int>(move._points.size()) || !move._points[static_cast<size_t>(end)]) {
    // With no usable end point the mover counts as being at its end, so a distance taken from its
    // own position is 0.
    return move.transform()->position();
  }
  return move._points[static_cast<size_t>(end)]->transform()->position();
}

void m05_levelManager::Start() {
  _gameStarted = false;
  if (script_Character) {
    script_Character->_victory = false;
    script_Character->_defeat = false;
  }
  m_startAnim = GetComponent<m05_startAnim>();
  m_victoryAnim = GetComponent<m05_victoryAnim>();
  m_defeatAnim = GetComponent<m05_defeatAnim>();
}

void m05_levelManager::_startGameButtonDown() {
  _gameStarted = true;
  if (m_startAnim) m_startAnim->SetEnabled(true);
}

void m05_levelManager::Update() {
  if (_gameStarted) StartCoroutine(GameCheck());
  if (!script_Character) return;
  if (script_Character->_victory) StartCoroutine(ShowResult(true));
  if (script_Character->_defeat) StartCoroutine(ShowResult(false));
}

Coroutine m05_levelManager::GameCheck() {
  co_await Helpers::NewWaitForSeconds(kCheckDelay);
  // Static, so this one write is seen by the walker and every car, whose walking and driving
  // animations wait for it.
  m05_move::_gameStart = true;
  const bool hit = script_Character && script_Character->_defeat;
  if (!hit && _timeToCross > 0) _timeToCross -= Time::deltaTime();
  i_timeToCross = static_cast<int>(_timeToCross);
  // Leaving once a result stands makes the arrival below happen once, so `_effect` is played a
  // single time although checks keep coming.
  if (!script_Character || !script_CharacterMove || hit || script_Character->_victory) co_return;
  if (PlaneDistance(script_CharacterMove->transform()->position(), EndPointOf(*script_CharacterMove)) < kArrival) {
    script_Character->_victory = true;
    if (_effect) _effect->Play();
  }
}

Coroutine m05_levelManager::ShowResult(bool victory) {
  co_await Helpers::NewWaitForSeconds(kResultDelay);
  if (victory && m_victoryAnim) m_victoryAnim->SetEnabled(true);
  if (!victory && m_defeatAnim) m_defeatAnim->SetEnabled(true);
}

const NamedOperations* m05_levelManager::Operations() const {
  static const NamedOperations ops =
      NamedOperations::Of<m05_levelManager>({{"_startGameButtonDown", &m05_levelManager::_startGameButtonDown}});
  return &ops;
}

}  // namespace game
