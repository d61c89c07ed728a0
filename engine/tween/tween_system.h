#pragma once
#include <memory>
#include <vector>

#include "engine/core/world/world_system.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class World;
class Object;
namespace detail {
class TweenDriver;
struct TweenRecord;
}

// The World's running tweens. Every frame, after Update and its coroutines and before the
// animators, each tween advances by the frame's scaled delta (or unscaled, if it asks), in the
// order the tweens were made, so when several tweens drive one property the newest wins.
//
// A tween made before that pass is first advanced in the same frame; one made during the pass
// (from a callback) or after it, in the next frame. Its start values are read at its first
// update after its delay, so a tween started when another ends picks up where that one left.
// Time is game time only: the pass is deterministic.
class TweenSystem : public WorldSystem {
 public:
  explicit TweenSystem(World& world);
  ~TweenSystem() override;

  // The system of the current World.
  static TweenSystem& Current();

  // Starts a tween that `driver` applies; `target` (may be none) as for TweenHandle::SetTarget.
  // The factories of tweens.h call this; so can a layer with a property of its own.
  TweenHandle Start(std::unique_ptr<detail::TweenDriver> driver, float duration, Object* target);

  // Each returns how many tweens it ended. With complete, every one first jumps to its end
  // values and runs its OnComplete.
  int KillAll(bool complete = false);
  // Tweens whose target is `target` or a component of it (a game object's transform, say).
  int KillAll(const Object* target, bool complete = false);
  int KillById(int id, bool complete = false);

  bool IsTweening(const Object* target) const;
  int activeCount() const;

  // The ease of tweens made without SetEase; OutQuad unless set.
  Ease defaultEase() const { return defaultEase_; }
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

 private:
  void Update();
  template <class Pred>
  int KillWhere(Pred pred, bool complete);
  void Compact();

  World& world_;
  std::vector<std::shared_ptr<detail::TweenRecord>> tweens_;
  std::vector<std::shared_ptr<detail::TweenRecord>> pending_;  // made during the pass
  Ease defaultEase_ = Ease::OutQuad;
  bool inPass_ = false;
};

}  // namespace engine
