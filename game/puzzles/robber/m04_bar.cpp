/*
 * Runs a timing bar: a marker slides from a start point to an end point, jumps back and slides
 * again. A tap while a zone touch is recorded shows the baton and sets the speed to 0; kRecovery
 * later the coroutine clears the touch, restores the speed and hides the baton. While the
 * robber-hurt flag stands, another class moves its object among the listed places.
 */
#include "game/puzzles/robber/m04_bar.h"

#include "game/foundation/helpers.h"
#include "game/puzzles/robber/m04_figures.h"

namespace game {

namespace {
Vector3 PositionOf(const Ref<GameObject>& go, const Transform* fallback) {
  return go ? go->transform()->position() : fallback->position();
}
}  // namespace

void m04_checkCorrect::Awake() {
  _isFlying = false;
  transform()->SetPosition(PositionOf(_startPoint, transform()));
  _currentSpeed = _speed;
}

void m04_checkCorrect::Update() {
  Transform* t = transform();
  const Vector3 end = PositionOf(_endPoint, t);
  t->SetPosition(Vector3::MoveTowards(t->position(), end, _currentSpeed * Time::deltaTime()));
  // With no end point set, the end is the marker's own position, so the distance is 0 and it goes
  // to the start at once.
  if (Vector3::Distance(t->position(), end) < kArrival) t->SetPosition(PositionOf(_startPoint, t));
  if (_correctPointTouch && tapCheckScript && tapCheckScript->isTapping) {
    if (batonFly) batonFly->SetActive(true);
    _currentSpeed = 0;
    StartCoroutine(Recover());
    _isFlying = true;
  }
}

void m04_checkCorrect::OnTriggerEnter2D(Collider2D* other) {
  if (other && other->gameObject()->CompareTag(kZoneTag)) _correctPointTouch = true;
}

Coroutine m04_checkCorrect::Recover() {
  co_await Helpers::NewWaitForSeconds(kRecovery);
  _correctPointTouch = false;
  _currentSpeed = _speed;
  if (batonFly) batonFly->SetActive(false);
  if (m04_batonFly::plgcld) m04_batonFly::plgcld->SetEnabled(true);
}

const NamedOperations* m04_tapCheck::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<m04_tapCheck>({{"_down", &m04_tapCheck::_down}});
  return &ops;
}

void m04_randomCorrectPoint::Update() {
  if (!m04_batonFly::_robberHurt || points.empty()) return;
  // For three places the call is Range(0, 3) and the valid indexes are 0 to 2, so the integer
  // upper bound has to be exclusive.
  const Ref<GameObject>& place = points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))];
  if (place) transform()->SetPosition(place->transform()->position());
}

}  // namespace game
