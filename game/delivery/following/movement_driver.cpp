/*
 * Turns the first touch into a throttle counter in seconds and two screen markers. Each physics
 * step _Touch records the finger, _Follow moves the trailing marker and _Throttle raises or lowers
 * curTimeSpeed, which _GetSpeedValue turns into the share of full speed that the follower and the
 * coin drop use. Other code stops the run through canMove and _HoldRun.
 */
#include "game/delivery/following/movement_driver.h"

#include <algorithm>
#include <cmath>

#include "game/delivery/sounds/delivery_sound.h"
#include "game/delivery/vehicle/vehicles_manager.h"
#include "game/foundation/audio_system.h"
#include "game/foundation/helpers.h"

namespace game {

namespace {
void Place(const Ref<Transform>& marker, Vector2 at) {
  if (marker) marker->SetPosition({at.x, at.y, 0});
}
Vector2 Flat(const Transform* t) { return {t->position().x, t->position().y}; }

// A screen hidden without releasing its hold (the run's set-up hides the puzzle offer) must
// not keep the vehicle stopped.
bool Shown(const Object* holder) {
  if (const auto* go = dynamic_cast<const GameObject*>(holder)) return go->activeInHierarchy();
  if (const auto* component = dynamic_cast<const Component*>(holder)) return component->gameObject()->activeInHierarchy();
  return true;
}
}  // namespace

void MovementDriver::Start() {
  canSpawn = true;
  speed = kMarkerSpeedOfWidth * static_cast<float>(Screen::width());
}

void MovementDriver::FixedUpdate() {
  _Touch();
  _Follow();
  _Throttle();
}

float MovementDriver::_GetSpeedValue() const {
  const float span = move ? timeToMaxSpeed : timeToStop;
  // A span of zero or less reads as 0 instead of dividing. The divisor changes on release: a full
  // counter of 2 reads 2 / 2 = 1, is cut to 1 by _Touch, and then reads 1 / 1 = 1, so slowing
  // starts from full speed.
  return span > 0 ? Mathf::Clamp01(curTimeSpeed / span) : 0.0f;
}

void MovementDriver::_Touch() {
  if (Input::touchCount() == 0) {
    move = false;
    return;
  }
  const Touch& touch = Input::GetTouch(0);
  move = true;
  DeliverySound* sound = DeliverySound::Instance();
  switch (touch.phase) {
    case TouchPhase::Began:
      startPos = {touch.position.x, kMarkerY};
      curPos = startPos;
      Place(touchGO, startPos);
      Place(followGO, startPos);
      Place(dragGO, startPos);
      followGOmove = false;
      break;
    case TouchPhase::Moved: {
      direction = {touch.position.x - startPos.x, 0};
      touchDist = kDragStepOfWidth * static_cast<float>(Screen::width());
      // Measured from the drag marker's last place, so the marker moves in jumps: on a 1080 pixel
      // wide screen each one needs more than 21.6 pixels.
      const float step = std::fabs(touch.position.x - curPos.x);
      if (step > touchDist && step != 0) {
        curPos = {touch.position.x, kMarkerY};
        Place(dragGO, curPos);
        followGOmove = true;
      }
      break;
    }
    case TouchPhase::Stationary:
      if (sound) sound->m_Move.Raise();
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      move = false;
      if (sound) sound->m_Stop.Raise();
      // Without the cut a counter of 2 would read as full throttle for one more second after the
      // finger lifts, because the value is clamped to 1.
      if (curTimeSpeed > timeToStop) {
        if (canMove && AudioSystem::Instance()) AudioSystem::Instance()->PlaySound(TiengPhanh, 1);
        curTimeSpeed = timeToStop;
      }
      break;
  }
}

void MovementDriver::_Follow() {
  if (!followGO || !dragGO || !followGOmove || Vector2::Distance(Flat(followGO.get()), curPos) < kMarkerArrival) {
    left = right = following = false;
    return;
  }
  following = true;
  followGO->SetPosition(Vector3::MoveTowards(followGO->position(), dragGO->position(), speed * Time::fixedDeltaTime()));
  const float side = dragGO->InverseTransformPoint(followGO->position()).x;
  left = side > 0;   // the trailing marker right of the finger: the finger went left
  right = side < 0;
  if (Vector2::Distance(Flat(followGO.get()), curPos) < kMarkerArrival) {
    followGOmove = false;
    Place(followGO, curPos);
  }
}

void MovementDriver::_Throttle() {
  const float step = Time::fixedDeltaTime();
  // A shut gate counts down like a lifted finger, so a held finger has to build speed up again
  // once it opens.
  if (move && canMove) {
    if (curTimeSpeed < timeToMaxSpeed) curTimeSpeed = std::min(curTimeSpeed + step, timeToMaxSpeed);
  } else if (curTimeSpeed > 0) {
    curTimeSpeed = std::max(curTimeSpeed - step, 0.0f);
  }
}

void MovementDriver::Update() {
  const float value = _GetSpeedValue();
  if (value == 0 || !canSpawn) return;
  VehiclesManager* spawner = VehiclesManager::Instance();
  if (!spawner || !spawner->spawnedVehicle) return;
  // At maxKmH 120 a throttle of 0.5 gives 60 and drops a coin, while 0.4 gives 48 and does not.
  if (spawner->spawnedVehicle->maxKmH * value > kCoinKmH) StartCoroutine(AnimateCoin(kCoinInterval));
}

void MovementDriver::_HoldRun(Object* holder, bool hold) {
  if (!holder) return;
  std::erase_if(runHolders_, [holder](const Ref<Object>& h) { return !h || h.get() == holder; });
  if (hold) runHolders_.emplace_back(holder);
}

bool MovementDriver::_IsRunHeld() const {
  return std::any_of(runHolders_.begin(), runHolders_.end(), [](const Ref<Object>& h) { return h && Shown(h.get()); });
}

Coroutine MovementDriver::AnimateCoin(float time) {
  canSpawn = false;
  VehiclesManager* spawner = VehiclesManager::Instance();
  // If nothing can be dropped the wait still runs, so canSpawn comes back. The vehicle pointer is
  // used only before the wait, during which the vehicle may go.
  if (coinPrefab && spawner && spawner->spawnedVehicle) {
    const Transform* vehicle = spawner->spawnedVehicle->transform();
    Object::Instantiate(coinPrefab, vehicle->position(), vehicle->rotation());
  }
  co_await Helpers::NewWaitForSeconds(time);
  canSpawn = true;
}

}  // namespace game
