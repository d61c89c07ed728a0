#pragma once
#include <functional>
#include <memory>

#include "engine/tween/ease.h"

namespace engine {

class Object;
namespace detail {
struct TweenRecord;
}

// How a looping tween starts its next play: from the start again, or back the way it came.
enum class LoopType { Restart, Yoyo };

// A running tween, as returned by the factories of tweens.h and ui_tweens.h. Options chain:
//
//   Tween::Scale(button, 1.2f, 0.4f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
//
// Options may be set until the tween's first update; ease, loops and callbacks may change later
// too. Once the tween has ended (completed, killed, or its target destroyed) the handle is inert:
// options do nothing and the queries read false or zero. Copies refer to the same tween.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle SetEase(Ease ease) const;
  // Seconds to wait before the first update; its start values are read when the wait ends.
  TweenHandle SetDelay(float seconds) const;
  // count = number of plays in all; -1 plays for ever; 0 and 1 play once.
  TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
  // Runs once, after the last update of the last play (not when killed without completion, nor
  // when the target dies).
  TweenHandle OnComplete(std::function<void()> fn) const;
  // Runs after each update that wrote a value.
  TweenHandle OnUpdate(std::function<void()> fn) const;
  // True: advance by unscaled frame time, so the tween runs while the time scale is 0.
  TweenHandle SetUpdate(bool unscaledTime) const;
  // The end value is read as an offset from the start value.
  TweenHandle SetRelative(bool relative = true) const;
  // A number to kill it by (TweenSystem::KillById); several tweens may share one.
  TweenHandle SetId(int id) const;
  // The object the tween belongs to: it ends silently when that object is destroyed, and
  // TweenSystem::KillAll(target) finds it. Factories set it to the tweened component.
  TweenHandle SetTarget(Object* target) const;

  // Ends the tween. With complete, it first jumps to its end values (the end of its last play)
  // and runs OnComplete.
  void Kill(bool complete = false) const;
  void Pause() const;
  void Play() const;

  // Not yet ended.
  bool IsActive() const;
  // Active and not paused (a tween waiting out its delay is playing).
  bool IsPlaying() const;
  // Seconds into the current play (0 during the delay).
  float elapsed() const;
  float duration() const;
  int completedLoops() const;

  // Engine-internal: made by TweenSystem::Start.
  explicit TweenHandle(std::weak_ptr<detail::TweenRecord> record) : record_(std::move(record)) {}

 private:
  std::shared_ptr<detail::TweenRecord> Live() const;
  std::weak_ptr<detail::TweenRecord> record_;
};

}  // namespace engine
