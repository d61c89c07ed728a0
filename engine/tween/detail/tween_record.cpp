#include "engine/tween/detail/tween_record.h"

#include <cmath>

#include "engine/core/object/game_object.h"

namespace engine::detail {
namespace {

// Progress written for the end of the last play: a yoyo with an even number of plays ends
// back at its start.
float FinalProgress(const TweenRecord& t) {
  if (t.loopType == LoopType::Yoyo && t.loops > 0 && t.loops % 2 == 0) return 0.0f;
  return 1.0f;
}

}  // namespace

void TweenRecord::Step(float dt) {
  if (done) return;
  if (targetLost()) {
    done = true;  // silently: no value, no callback
    return;
  }
  if (paused) return;
  if (delayLeft > 0.0f) {
    delayLeft -= dt;
    if (delayLeft > 0.0f) return;
    dt = -delayLeft;  // the rest of the frame goes to the tween
    delayLeft = 0.0f;
  }
  if (!started) {
    started = true;
    driver->Capture(relative);
  }

  bool finished = false;
  if (duration <= 0.0f) {
    // Lands on its end at once, whatever its loops (an endless zero-length loop would never end).
    finished = true;
  } else {
    elapsed += std::max(dt, 0.0f);
    if (elapsed >= duration) {
      const double whole = std::floor(static_cast<double>(elapsed) / duration);
      if (loops >= 0 && completedLoops + whole >= std::max(loops, 1)) {
        finished = true;
      } else {
        completedLoops += static_cast<int>(std::min(whole, 1e6));
        elapsed = static_cast<float>(std::fmod(static_cast<double>(elapsed), duration));
      }
    }
  }

  float k;
  if (finished) {
    completedLoops = std::max(loops, 1);
    elapsed = duration;
    k = FinalProgress(*this);
  } else {
    const float x = elapsed / duration;
    const bool backward = loopType == LoopType::Yoyo && completedLoops % 2 == 1;
    k = EvaluateEase(ease, backward ? 1.0f - x : x);
  }
  driver->Apply(k);
  if (onUpdate) onUpdate();
  if (done) return;  // killed by its own update callback
  if (finished) {
    done = true;
    if (onComplete && !targetLost()) onComplete();
  }
}

void TweenRecord::Kill(bool complete) {
  if (done) return;
  done = true;
  if (!complete || targetLost()) return;
  if (!started) {
    started = true;
    driver->Capture(relative);
  }
  completedLoops = std::max(loops, 1);
  elapsed = duration;
  driver->Apply(FinalProgress(*this));
  if (onComplete) onComplete();
}

bool TweenRecord::BelongsTo(const Object* object) const {
  if (!object || !tracksTarget) return false;
  Object* t = target.get();
  if (!t) return false;
  if (t == object) return true;
  auto* component = dynamic_cast<Component*>(t);
  return component && static_cast<const Object*>(component->gameObject()) == object;
}

}  // namespace engine::detail
