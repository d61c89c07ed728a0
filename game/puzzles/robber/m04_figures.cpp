/*
 * Drives the baton, the robber and the grandmother from class-wide flags that pass events between
 * them. A trigger contact raises `_robberHurt` and the hit count; the robber's frame step takes
 * the flag down again and stops him, as the grandmother's does with `_isFlying`. Walking is left
 * to m05_move: the robber and the grandmother change its `_speed`, while the baton moves itself.
 * The level manager's result flags are read every frame and override what a hit set.
 */
#include "game/puzzles/robber/m04_figures.h"

#include "game/foundation/helpers.h"
#include "game/puzzles/robber/m04_bar.h"
#include "game/puzzles/robber/m04_level_manager.h"
#include "game/puzzles/shared/m05_move.h"
#include "game/puzzles/shared/play_state.h"

namespace game {

void m04_batonFly::Awake() {
  _robberHurt = false;
  _currentHit = 0;
  if (startPoints) transform()->SetPosition(startPoints->transform()->position());
  plgcld = GetComponent<PolygonCollider2D>();
  // The collider may still be off from an earlier hit, so a new baton starts with it on.
  if (plgcld) plgcld->SetEnabled(true);
  _anim = GetComponent<Animator>();
  m_audio = GetComponent<AudioSource>();
}

void m04_batonFly::Update() {
  if (startPoints && correctPoints && _time > 0) {
    const Vector3 from = startPoints->transform()->position();
    const Vector3 to = correctPoints->transform()->position();
    // The whole distance over `_time` is the speed: 8 units in 0.4 s is 20 per second, so a 0.02 s
    // frame moves 0.4. MoveTowards stops at the end point without overshooting.
    const float step = Vector3::Distance(from, to) / _time * Time::deltaTime();
    transform()->SetPosition(Vector3::MoveTowards(transform()->position(), to, step));
  }
  if (m04_levelManager::_victory) gameObject()->SetActive(false);
}

void m04_batonFly::OnDisable() {
  if (startPoints) transform()->SetPosition(startPoints->transform()->position());
}

void m04_batonFly::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag(kRobberTag)) return;
  if (m_audio) m_audio->Play();
  _robberHurt = true;
  ++_currentHit;
  if (plgcld) plgcld->SetEnabled(false);
  if (_anim) _anim->SetBool("isDisappearing", true);
}

void m04_robber::Awake() {
  _anim = GetComponent<Animator>();
  m_speed = GetComponent<m05_move>();
  // Kept before anything here changes it, because RunOn needs the original speed after a hit has
  // zeroed the mover's.
  if (m_speed) _defaultSpeed = m_speed->_speed;
}

void m04_robber::Update() {
  if (!m_speed) return;
  if (m04_batonFly::_robberHurt) {
    if (_anim) _anim->Play("hit");
    m_speed->_speed = 0;
    // Lowered in the step that sees it, so one hit starts one RunOn; left up, every frame would
    // restart the clip and the stop.
    m04_batonFly::_robberHurt = false;
    StartCoroutine(RunOn());
  }
  if (m04_levelManager::_victory) {
    m_speed->_speed = 0;
    PlayState(_anim.get(), "fall");
  }
  // Set every frame after the hit branch, so a hit after a loss does not stop him.
  if (m04_levelManager::_defeat) m_speed->_speed = kStrollSpeed;
}

Coroutine m04_robber::RunOn() {
  co_await Helpers::NewWaitForSeconds(kHitStop);
  if (m_speed) m_speed->_speed = _defaultSpeed;
}

void m04_grandma::Awake() {
  _anim = GetComponent<Animator>();
  m_move = GetComponent<m05_move>();
  m_audio = GetComponent<AudioSource>();
}

void m04_grandma::Update() {
  if (m04_checkCorrect::_isFlying) {
    if (_anim) _anim->Play("hit");
    m04_checkCorrect::_isFlying = false;
  }
  if (!m04_levelManager::_victory || !m_move) return;
  m_move->_speed = kRunSpeed;
  if (!m_robber) return;
  const Vector3 me = transform()->position();
  const Vector3 him = m_robber->transform()->position();
  // Depth is left out, so figures drawn at different z can still meet. Within reach, the run speed
  // set above is replaced by 0 in the same step.
  if (Vector2::Distance({me.x, me.y}, {him.x, him.y}) < kReach) {
    m_move->_speed = 0;
    m_robber->SetActive(false);
    PlayState(_anim.get(), "hitRobber");
  }
}

void m04_grandma::_activeBonk() {
  if (m_audio) m_audio->Play();
}

const NamedOperations* m04_grandma::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<m04_grandma>({{"_activeBonk", &m04_grandma::_activeBonk}});
  return &ops;
}

}  // namespace game
