/*
 * Runs the road-repair rules as a per-frame poll of flags that other classes raise. Update moves
 * the clock first, then judges defeat, then counts pours and passes, so the last pass is judged
 * against this frame's time. The last pour switches on the roller's trigger, which lets passes
 * arrive, and the last pass in time switches it off and wins. Results reach the screen through a
 * delayed coroutine that enables the matching animator.
 */
#include "game/puzzles/road_repair/m01_level_managers.h"

#include "engine/physics2d/polygon_collider2d.h"
#include "game/foundation/helpers.h"
#include "game/puzzles/road_repair/m01_presenters.h"
#include "game/puzzles/road_repair/m01_road_roller.h"
#include "game/puzzles/road_repair/m01_shovel.h"
#include "game/puzzles/shared/m05_move.h"

namespace game {

void m01_levelManagers::Start() {
  _startBtnDown = false;
  m01_shovelAnim::_poured = false;
  m01_roadRoller1::_isRolled = false;
  m01_activeShovel::_isActived = false;
  _victory = false;
  _defeat = false;
  _countSand = 0;
  _countRoll = 0;
  _countTime = _timeRequired;
  m_startAnim = GetComponent<m01_startAni>();
  m_victoryAnim = GetComponent<m01_victoryAnim>();
  m_defeatAnim = GetComponent<m01_defeatAnim>();
}

void m01_levelManagers::_startBtn() {
  _startBtnDown = true;
  if (m_startAnim) m_startAnim->SetEnabled(true);
}

void m01_levelManagers::Update() {
  if (!_startBtnDown) return;
  // The clock stops at the last pass, so a won play cannot drop below zero later and turn into a
  // defeat.
  if (_countTime >= 0 && _countRoll < _rollRequired) _countTime -= Time::deltaTime();
  if (_countTime < 0) {
    _defeat = true;
    StartCoroutine(ShowResult(false));
  }
  _CountPour();
  _CountPass();
}

void m01_levelManagers::_CountPour() {
  if (!m01_shovelAnim::_poured || _countSand >= _sandRequired) return;
  ++_countSand;
  // The early return above keeps the count from passing _sandRequired, so with 3 required the
  // clearing below runs once, on the third pour.
  if (_countSand != _sandRequired) return;
  for (const Ref<GameObject>& piece : {_sand, _shovel, _fence}) {
    if (piece) Object::Destroy(piece.get(), kClearDelay);
  }
  SetRollerTrigger(true);
}

void m01_levelManagers::_CountPass() {
  if (!m01_roadRoller1::_isRolled || _countRoll >= _rollRequired) return;
  ++_countRoll;
  // Lowered at once, or the same entry would count again next frame.
  m01_roadRoller1::_isRolled = false;
  if (_countRoll != _rollRequired || _countTime <= 0) return;
  if (_winEffect) _winEffect->Play();
  _victory = true;
  m05_move::_gameStart = true;
  SetRollerTrigger(false);
  if (_hole) Object::Destroy(_hole.get());
  StartCoroutine(ShowResult(true));
}

void m01_levelManagers::SetRollerTrigger(bool on) {
  if (roadRollerScript && roadRollerScript->polyColli) roadRollerScript->polyColli->SetEnabled(on);
}

Coroutine m01_levelManagers::ShowResult(bool victory) {
  co_await Helpers::NewWaitForSeconds(kResultDelay);
  if (victory && m_victoryAnim) m_victoryAnim->SetEnabled(true);
  if (!victory && m_defeatAnim) m_defeatAnim->SetEnabled(true);
}

const NamedOperations* m01_levelManagers::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<m01_levelManagers>({{"_startBtn", &m01_levelManagers::_startBtn}});
  return &ops;
}

}  // namespace game
