/*
 * Lets callers adjust, query and end a tween through a weak reference to its record. Every method
 * goes through Live(), which turns an ended or vanished tween into null, so setters then do
 * nothing and still return a handle for chaining.
 */
#include "engine/tween/tween_handle.h"

#include <algorithm>

#include "engine/tween/detail/tween_record.h"

namespace engine {

// A lost target counts as ended even before the next step has marked the record done.
std::shared_ptr<detail::TweenRecord> TweenHandle::Live() const {
  auto record = record_.lock();
  return record && !record->done && !record->targetLost() ? record : nullptr;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
  if (auto r = Live()) r->ease = ease;
  return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  // Replaces what is left of the wait: SetDelay(2) one second into a wait of 3 waits 2 more.
  if (auto r = Live(); r && !r->started) r->delayLeft = std::max(seconds, 0.0f);
  return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
  if (auto r = Live()) {
    // Plays already completed still count: with 3 done, SetLoops(2) lets the current play finish
    // and ends there.
    r->loops = count < 0 ? -1 : std::max(count, 1);
    r->loopType = type;
  }
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
  if (auto r = Live()) r->onComplete = std::move(fn);
  return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> fn) const {
  if (auto r = Live()) r->onUpdate = std::move(fn);
  return *this;
}

TweenHandle TweenHandle::SetUpdate(bool unscaledTime) const {
  if (auto r = Live()) r->unscaled = unscaledTime;
  return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
  if (auto r = Live(); r && !r->started) r->relative = relative;
  return *this;
}

TweenHandle TweenHandle::SetId(int id) const {
  if (auto r = Live()) {
    r->id = id;
    r->hasId = true;
  }
  return *this;
}

TweenHandle TweenHandle::SetTarget(Object* target) const {
  if (auto r = Live()) {
    r->target = Ref<Object>(target);
    // Passing null stops the tracking, so the tween no longer ends with its former target.
    r->tracksTarget = target != nullptr;
  }
  return *this;
}

void TweenHandle::Kill(bool complete) const {
  // The shared pointer held here keeps the record alive while its completion callback runs.
  if (auto r = Live()) r->Kill(complete);
}

void TweenHandle::Pause() const {
  if (auto r = Live()) r->paused = true;
}

void TweenHandle::Play() const {
  if (auto r = Live()) r->paused = false;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

bool TweenHandle::IsPlaying() const {
  auto r = Live();
  return r && !r->paused;
}

float TweenHandle::elapsed() const {
  auto r = Live();
  return r ? r->elapsed : 0.0f;
}

float TweenHandle::duration() const {
  auto r = Live();
  return r ? r->duration : 0.0f;
}

int TweenHandle::completedLoops() const {
  auto r = Live();
  return r ? r->completedLoops : 0;
}

}  // namespace engine
