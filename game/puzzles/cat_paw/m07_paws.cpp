/*
 * Moves a paw between its first and last points, choosing the target index afresh every frame: the
 * last by default, 0 after a tap or a defeat. Arrival deactivates the object, and OnDisable
 * restores its place, speed and effect time so that the same paw can be sent out again.
 */
#include "game/puzzles/cat_paw/m07_paws.h"

#include "game/puzzles/cat_paw/m07_level_manager.h"

namespace game {

// A bad index or an empty slot gives the paw's own position, which Update takes as arrival and so
// deactivates the paw.
Vector3 m07_handMove::PointAt(int index) const {
  if (index < 0 || index >= static_cast<int>(points.size()) || !points[static_cast<size_t>(index)]) {
    return transform()->position();
  }
  return points[static_cast<size_t>(index)]->transform()->position();
}

void m07_handMove::Start() {
  _saveTime = _timeDisappearEffect;
  _speed = _saveSpeed = Random::Range(_minSpeed, _maxSpeed);
  _maxLength = static_cast<int>(points.size());
  transform()->SetPosition(PointAt(0));
  _checkMouse = GetComponent<m07_pointMouseDown>();
  // Its own scene's: an older copy of the puzzle may still be unloading.
  Scene* own = gameObject()->scene();
  _food = own ? own->Find(kFoodPath) : nullptr;
}

void m07_handMove::Update() {
  // The 0 lasts only for untapped paws after a victory; the tap and defeat branches below set the
  // speed again.
  if (m07_levelManager::_victory || m07_levelManager::_defeat) _speed = 0;
  if (_checkMouse && _checkMouse->_isActive) {
    if (_effectHit) _effectHit->SetActive(true);
    _timeDisappearEffect -= Time::deltaTime();
    if (_timeDisappearEffect < 0 && _effectHit) _effectHit->SetActive(false);
    i = 0;
    // A paw drawn at speed 80 runs back at 400.
    _speed = _saveSpeed * kTappedFactor;
  } else {
    i = _maxLength - 1;
  }
  Transform* t = transform();
  const Vector3 target = PointAt(i);
  // Depth is left out because the move below puts the paw at z 0, whatever the points' z is.
  if (Vector2::Distance({t->position().x, t->position().y}, {target.x, target.y}) < kArrival) {
    if (_checkMouse) _checkMouse->_isActive = false;
    _speed = 0;
    gameObject()->SetActive(false);
  }
  if (m07_levelManager::_defeat) {
    _speed = _saveSpeed * kDefeatFactor;
    if (_food) _food->transform()->SetPosition(t->position());
    i = 0;
    if (_checkMouse) _checkMouse->_isActive = false;
  }
  const Vector3 to = PointAt(i);
  const Vector2 at = Vector2::MoveTowards({t->position().x, t->position().y}, {to.x, to.y}, _speed * Time::deltaTime());
  t->SetPosition({at.x, at.y, 0});
}

void m07_handMove::OnDisable() {
  // Not while its scene goes.
  if (gameObject()->isBeingDestroyed()) return;
  transform()->SetPosition(PointAt(0));
  _speed = _saveSpeed;
  _timeDisappearEffect = _saveTime;
  if (_effectHit) _effectHit->SetActive(false);
}

void m07_handMove::OnTriggerEnter2D(Collider2D* other) {
  if (other && other->gameObject()->CompareTag(kFoodTag)) m07_levelManager::FoodTaken();
}

}  // namespace game
