/*
 * Owns the tween records and steps them once a frame, while handles only refer to them weakly.
 * Start files a new record in tweens_, or in pending_ while a pass is running. Finished records
 * stay listed until Compact removes them and merges the pending ones, so queries and kills skip
 * ended records and search both lists.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/world/world.h"
#include "engine/tween/detail/tween_record.h"

namespace engine {

TweenSystem::TweenSystem(World& world) : world_(world) {
  world.AddHook(frame_order::kTweens, [this] { Update(); });
}

TweenSystem::~TweenSystem() = default;

// Needs a current World; there is no null result as in RenderSystem::Current.
TweenSystem& TweenSystem::Current() { return World::current()->System<TweenSystem>(); }

TweenHandle TweenSystem::Start(std::unique_ptr<detail::TweenDriver> driver, float duration, Object* target) {
  auto record = std::make_shared<detail::TweenRecord>();
  record->driver = std::move(driver);
  record->duration = duration > 0.0f ? duration : 0.0f;  // NaN too: it would write NaN for ever
  record->ease = defaultEase_;
  if (target) {
    record->target = Ref<Object>(target);
    record->tracksTarget = true;
  }
  // Made before the record is moved into a list, which leaves the local pointer empty.
  TweenHandle handle{std::weak_ptr<detail::TweenRecord>(record)};
  (inPass_ ? pending_ : tweens_).push_back(std::move(record));
  return handle;
}

void TweenSystem::Update() {

  const float scaled = static_cast<float>(world_.time().deltaTime);
  const float unscaled = static_cast<float>(world_.time().unscaledDeltaTime);
  inPass_ = true;
  // Callbacks cannot resize tweens_ during this loop: Start appends to pending_ and Compact
  // returns at once while inPass_ is set.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<detail::TweenRecord> tween = tweens_[i];  // kept alive through its callbacks
    tween->Step(tween->unscaled ? unscaled : scaled);
  }
  inPass_ = false;
  // Has to follow the reset of inPass_, or it would do nothing.
  Compact();
}

void TweenSystem::Compact() {
  if (inPass_) return;
  std::erase_if(tweens_, [](const auto& t) { return t->done || t->targetLost(); });
  // Appending after the erase, which keeps the order, leaves the list in order of creation.
  for (auto& t : pending_) tweens_.push_back(std::move(t));
  pending_.clear();
}

template <class Pred>
int TweenSystem::KillWhere(Pred pred, bool complete) {
  // Collected first: completion callbacks may start or kill other tweens.
  std::vector<std::shared_ptr<detail::TweenRecord>> doomed;
  for (const auto* list : {&tweens_, &pending_}) {
    for (const auto& t : *list) {
      if (!t->done && !t->targetLost() && pred(*t)) doomed.push_back(t);
    }
  }
  int count = 0;
  for (auto& t : doomed) {
    // An earlier completion callback may have ended this one. If three match and the first one's
    // callback kills the third, the result is 2.
    if (t->done) continue;
    t->Kill(complete);
    ++count;
  }
  Compact();
  return count;
}

int TweenSystem::KillAll(bool complete) {
  return KillWhere([](const detail::TweenRecord&) { return true; }, complete);
}

int TweenSystem::KillAll(const Object* target, bool complete) {
  // Null matches no tween; it does not mean all of them.
  if (!target) return 0;
  return KillWhere([target](const detail::TweenRecord& t) { return t.BelongsTo(target); }, complete);
}

int TweenSystem::KillById(int id, bool complete) {
  return KillWhere([id](const detail::TweenRecord& t) { return t.hasId && t.id == id; }, complete);
}

bool TweenSystem::IsTweening(const Object* target) const {
  for (const auto* list : {&tweens_, &pending_}) {
    for (const auto& t : *list) {
      if (!t->done && !t->targetLost() && t->BelongsTo(target)) return true;
    }
  }
  return false;
}

int TweenSystem::activeCount() const {
  int count = 0;
  for (const auto* list : {&tweens_, &pending_}) {
    for (const auto& t : *list) count += (!t->done && !t->targetLost()) ? 1 : 0;
  }
  return count;
}

}  // namespace engine
