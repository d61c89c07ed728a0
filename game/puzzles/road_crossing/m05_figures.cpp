/*
 * Drives the walker and cars by writing speeds to their m05_move components, and the animators by
 * setting bools. The two sides of a contact between car and walker handle it separately: the
 * walker records the defeat, the car merely stops. The walker's `_defeat` and `_victory` are
 * shared with the level manager, which raises the victory and reads both. Delayed car actions run
 * as coroutines that start independently of one another.
 */
#include "game/puzzles/road_crossing/m05_figures.h"

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "game/foundation/helpers.h"
#include "game/puzzles/road_crossing/m05_level_manager.h"
#include "game/puzzles/shared/m05_move.h"

namespace game {

namespace {
bool PartnerTagged(const Collision2D& collision, const char* tag) {
  return collision.gameObject && collision.gameObject->CompareTag(tag);
}
}  // namespace

void m05_character::Awake() {
  m_audio = GetComponent<AudioSource>();
  _animator = GetComponent<Animator>();
  _capsuleCollider2D = GetComponent<CapsuleCollider2D>();
  _canvasGR = GetComponent<CanvasGroup>();
  characterMoveScript = GetComponent<m05_move>();
}

void m05_character::Start() {
  // Copied once because the level manager counts `_timeToCross` down during play; reading it live
  // would make the walker speed up as time runs out.
  if (script_levelManager) _timeRequire = script_levelManager->_timeToCross;
}

void m05_character::Update() {
  if (m05_move::_gameStart && _animator) _animator->SetBool("isMoving", true);
  m05_move* move = characterMoveScript.get();
  if (!move) return;
  if (_defeat) {
    move->_speed = 0;
  } else if (_victory) {
    move->_speed = kVictorySpeed;
  } else if (_timeRequire > 0 && !move->_points.empty() && move->_points.front()) {
    // Measured between the two waypoints, not from the walker, so the pace does not drop as it
    // nears the end: 500 units in 10 s gives a speed of 50.
    move->_speed = PlaneDistance(move->_points.front()->transform()->position(), EndPointOf(*move)) / _timeRequire;
  }
}

void m05_character::OnCollisionEnter2D(const Collision2D& collision) {
  if (!PartnerTagged(collision, kCarTag) || _victory || _defeat) return;
  if (m_audio) m_audio->Play();
  _defeat = true;
  if (_capsuleCollider2D) _capsuleCollider2D->SetEnabled(false);
  if (characterMoveScript) characterMoveScript->_speed = 0;
  if (_animator) _animator->SetBool("isDead", true);
  const Vector3 at = transform()->position();
  Tween::Move(transform(), {at.x, _recPosTF.y, 0}, _timeTF);
  if (_canvasGR) UITween::Fade(_canvasGR.get(), 0, _timeTF);
}

void m05_car::Awake() {
  _animator = GetComponent<Animator>();
  carMoveScript = GetComponent<m05_move>();
}

float m05_car::RandomSpeed() const { return Random::Range(_minSpeed, _maxSpeed); }

void m05_car::Start() {
  if (carMoveScript) carMoveScript->_speed = RandomSpeed();
}

void m05_car::Update() {
  if (m05_move::_gameStart && _animator) _animator->SetBool("isMoving", true);
  StartCoroutine(Wrap());
}

Coroutine m05_car::Wrap() {
  co_await Helpers::NewWaitForSeconds(kWrapDelay);
  m05_move* move = carMoveScript.get();
  // Without a first waypoint there is nowhere to go back to, so the car is left where it is and no
  // lap is reported.
  if (!move || move->_points.empty() || !move->_points.front()) co_return;
  if (PlaneDistance(transform()->position(), EndPointOf(*move)) < m05_levelManager::kArrival) {
    transform()->SetPosition(move->_points.front()->transform()->position());
    _reachPointEnd = true;
  }
}

void m05_car::OnMouseDown() {
  if (carMoveScript) carMoveScript->_speed = _carSpeedWhenTourch;
}

void m05_car::OnMouseUp() { StartCoroutine(Recover()); }

Coroutine m05_car::Recover() {
  co_await Helpers::NewWaitForSeconds(kRecoverDelay);
  // The speed is drawn after the wait, so a car pressed again within the 3 s still gets its new
  // speed from the earlier release.
  if (carMoveScript) carMoveScript->_speed = RandomSpeed();
}

void m05_car::OnCollisionEnter2D(const Collision2D& collision) {
  if (!PartnerTagged(collision, kCharacterTag)) return;
  if (_animator) _animator->SetBool("isMoving", false);
  if (carMoveScript) carMoveScript->_speed = 0;
}

void m05_trafficLight::Update() {
  _totalTime -= Time::deltaTime();
  if (_totalTime < kGreenWithin) {
    if (_animator) _animator->SetBool("switchLight_green", true);
  } else if (_totalTime < _trafficLightTime - kCycle) {
    _totalTime = _trafficLightTime;
  } else if (_animator) {
    _animator->SetBool("switchLight_green", false);
  }
}

}  // namespace game
