#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "game/levels/map/tarnix.h"

namespace Tarnix {

// A counter that animates towards each new value with a SimpleTween float tween of its owner g.
//
// Tween(newValue, valuePerSecond) first cancels the running tween (without completion, as is).
// With onlyPositive, a value that does not rise jumps: value = newValue and onUpdate(newValue).
// Otherwise the counter runs from the value it has to newValue in |newValue - value| /
// max(valuePerSecond, 1) seconds, kept within minTweenTime .. maxTweenTime, reporting each step's
// value (MathTx::Lerp) to onUpdate. The tween's steps stop touching the counter once its owner
// object or the counter itself is gone; a copy shows the same value but drives no tween.
template <class T>
class TweenCounter {
 public:
  T value;
  int tweenId = 0;
  float maxTweenTime;
  float minTweenTime;
  std::function<void(T)> onUpdate;
  Ref<GameObject> g;
  bool onlyPositive;

  TweenCounter(GameObject* owner, T initValue, float minTime, float maxTime, bool positiveOnly, std::function<void(T)> update);
  TweenCounter(const TweenCounter& other);
  TweenCounter& operator=(const TweenCounter& other);
  ~TweenCounter();

  void Tween(T newValue, int valuePerSecond);

 private:
  bool owned_;  // g was given: its loss ends the counter's steps
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

using TweenIntValue = TweenCounter<int>;
using TweenLongValue = TweenCounter<int64_t>;

extern template class TweenCounter<int>;
extern template class TweenCounter<int64_t>;

}  // namespace Tarnix
