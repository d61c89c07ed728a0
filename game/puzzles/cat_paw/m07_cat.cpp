/*
 * Drives the cat from a single timer and the start button's label from the level manager's clock.
 * The cat stands while _timeIdle is above 0 and walks while it is below, and the level manager's
 * static result flags stop the count. The start animator finds its level manager on its own
 * object.
 */
#include "game/puzzles/cat_paw/m07_cat.h"

#include "engine/tween/ui_tweens.h"
#include "game/puzzles/cat_paw/m07_level_manager.h"
#include "game/puzzles/road_crossing/m05_presenters.h"
#include "game/puzzles/shared/countdown_label.h"
#include "game/puzzles/shared/m05_move.h"
#include "game/puzzles/shared/play_state.h"

namespace game {

void m07_catMove::Start() {
  m_audio = GetComponent<AudioSource>();
  _anim = GetComponent<Animator>();
  m_moveSpeed = GetComponent<m05_move>();
  // Both values are taken before the first Update changes them: the timer's restart value and the
  // speed to walk on with after each stop.
  _saveTime = _timeIdle;
  if (m_moveSpeed) _saveSpeed = m_moveSpeed->_speed;
}

void m07_catMove::Update() {
  m05_move* move = m_moveSpeed.get();
  if (m07_levelManager::_defeat) {
    PlayState(_anim.get(), "happy");
    if (_happyMotion) _happyMotion->SetActive(true);
    if (move) move->_speed = 0;
  } else if (m07_levelManager::_victory) {
    PlayState(_anim.get(), "angry");
    if (_angryMotion) _angryMotion->SetActive(true);
    if (move) move->_speed = 0;
  } else {
    _timeIdle -= Time::deltaTime();
  }
  // These tests also run after a result: a timer stopped below 0 puts back the walking speed over
  // the 0 set above.
  if (_timeIdle > 0) {
    if (move) move->_speed = 0;
    if (_anim) _anim->SetBool("showTail", false);
  }
  if (_timeIdle < 0) {
    if (move) move->_speed = _saveSpeed;
    if (_anim) _anim->SetBool("showTail", true);
  }
  // With 2 s the timer falls from 2 to 0 standing and from 0 to -2 walking, then restarts at 2.
  if (_timeIdle < -_saveTime) {
    _timeIdle = _saveTime;
    if (move) move->_speed = _saveSpeed;
  }
}

void m07_catMove::_meomeoSound() {
  if (m_audio) m_audio->Play();
}

const NamedOperations* m07_catMove::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<m07_catMove>({{"_meomeoSound", &m07_catMove::_meomeoSound}});
  return &ops;
}

void m07_startAnim::Start() { levelManager = GetComponent<m07_levelManager>(); }

// The first enabling comes before Start, so nothing here may rely on levelManager.
void m07_startAnim::OnEnable() {
  if (rect_hintBoard) UITween::AnchoredMove(rect_hintBoard.get(), m05_startAnim::kHintAway, m05_startAnim::kTweenTime);
  TweenPlayingButton(rect_startBtn.get(), pos_startBtn, m05_startAnim::kTweenTime);
}

void m07_startAnim::Update() {
  if (levelManager) CountdownLabel::Write(text_startBtn.get(), static_cast<float>(levelManager->i_currentGameTime));
}

}  // namespace game
