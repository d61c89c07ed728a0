/*
 * Counts a number from its old value to a new one through SimpleTween, reporting it on the way.
 * Each counter names its latest tween by tweenId and shares an alive_ flag with that tween's
 * callback, which can so notice that its counter is gone.
 */
#include "game/levels/map/tween/tween_counters.h"

#include <cmath>

#include "game/levels/map/geometry/math_tx.h"
#include "game/levels/map/tween/simple_tween.h"

namespace Tarnix {

template <class T>
TweenCounter<T>::TweenCounter(GameObject* owner, T initValue, float minTime, float maxTime, bool positiveOnly,
                              std::function<void(T)> update)
    : value(initValue),
      maxTweenTime(Mathf::Max(maxTime, 0.0f)),
      minTweenTime(Mathf::Clamp(minTime, 0.0f, Mathf::Max(maxTime, 0.0f))),
      onUpdate(std::move(update)),
      g(owner),
      onlyPositive(positiveOnly),
      owned_(owner != nullptr) {}

// The copy takes the value reached so far; a running tween stays with the original.
template <class T>
TweenCounter<T>::TweenCounter(const TweenCounter& other)
    : value(other.value),
      maxTweenTime(other.maxTweenTime),
      minTweenTime(other.minTweenTime),
      onUpdate(other.onUpdate),
      g(other.g),
      onlyPositive(other.onlyPositive),
      owned_(other.owned_) {}

template <class T>
TweenCounter<T>& TweenCounter<T>::operator=(const TweenCounter& other) {
  if (this == &other) return *this;
  SimpleTween::Cancel(tweenId, false);
  *alive_ = false;
  alive_ = std::make_shared<bool>(true);
  value = other.value;
  tweenId = 0;
  maxTweenTime = other.maxTweenTime;
  minTweenTime = other.minTweenTime;
  onUpdate = other.onUpdate;
  g = other.g;
  onlyPositive = other.onlyPositive;
  owned_ = other.owned_;
  return *this;
}

template <class T>
TweenCounter<T>::~TweenCounter() {
  *alive_ = false;
  // Comes after the flag is cleared, since the cancel reports once more and would call onUpdate
  // for a counter being destroyed.
  SimpleTween::Cancel(tweenId, false);
}

template <class T>
void TweenCounter<T>::Tween(T newValue, int valuePerSecond) {
  SimpleTween::Cancel(tweenId, false);
  if (onlyPositive && newValue <= value) {
    value = newValue;
    if (onUpdate) onUpdate(newValue);
    return;
  }
  const double distance = std::fabs(static_cast<double>(newValue) - static_cast<double>(value));
  // From 100 to 350 at 100 a second is 2.5 s, before the time limits are applied; a rate below 1
  // counts as 1.
  const float seconds = static_cast<float>(distance / static_cast<double>(Mathf::Max(valuePerSecond, 1)));
  const T from = value;
  std::shared_ptr<const bool> alive = alive_;
  SimpleTweenObject& tween = SimpleTween::Value(g.get(), 0, 1, Mathf::Clamp(seconds, minTweenTime, maxTweenTime));
  tween.SetOnUpdate([this, alive, from, newValue](float step) {
    // The flag is tested first, because the counter behind the other members may already be gone.
    if (!*alive || (owned_ && !g)) return;
    value = MathTx::Lerp(from, newValue, step);
    if (onUpdate) onUpdate(value);
  });
  tweenId = tween.ID();
}

// The member bodies are defined in this source file, so another number type needs its own line
// here.
template class TweenCounter<int>;
template class TweenCounter<int64_t>;

}  // namespace Tarnix
