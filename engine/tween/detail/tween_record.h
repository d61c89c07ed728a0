#pragma once
// Engine-internal: the state of one tween, shared by the system and its handles.
#include <functional>
#include <memory>

#include "engine/core/object/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace engine::detail {

// Reads and writes the tweened property. Made by a factory with the end value.
class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  // Once, on the first update after the delay: reads the start value from the target. With
  // relative, the end value given to the factory is an offset from that start.
  virtual void Capture(bool relative) = 0;
  // Writes the value at eased progress k: 0 is the start, 1 the end; overshooting eases go beyond.
  virtual void Apply(float k) = 0;
};

struct TweenRecord {
  std::unique_ptr<TweenDriver> driver;
  Ref<Object> target;
  bool tracksTarget = false;  // a target was given: its death ends the tween
  float duration = 0;
  float delayLeft = 0;
  float elapsed = 0;  // within the current play
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1 = endless
  LoopType loopType = LoopType::Restart;
  int completedLoops = 0;
  int id = 0;
  bool hasId = false;
  bool unscaled = false;
  bool relative = false;
  bool started = false;
  bool paused = false;
  bool done = false;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  // One frame of `dt` seconds (already scaled or not, as the tween asks).
  void Step(float dt);
  void Kill(bool complete);
  // Its target is `object`, or a component of `object`.
  bool BelongsTo(const Object* object) const;
  bool targetLost() const { return tracksTarget && !target; }
};

}  // namespace engine::detail
