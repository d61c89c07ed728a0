#include "engine/physics/detail/contact_tracker.h"

#include <algorithm>

#include "engine/core/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

void ContactTracker::Touch(const TouchSide& a, const TouchSide& b, bool trigger, const TouchPoint* point) {
  const Key key = a.serial < b.serial ? Key{a.serial, b.serial} : Key{b.serial, a.serial};
  // A trigger pair needs to be seen once; its points come one after another.
  if (trigger && !found_.empty() && found_.back().trigger && found_.back().key == key) return;
  Found f{key, a, b, trigger, point != nullptr, point ? *point : TouchPoint{}};
  if (a.serial > b.serial) {
    std::swap(f.a, f.b);
    f.point.normal = -f.point.normal;
  }
  found_.push_back(f);
}

void ContactTracker::EndStep() {
  sorted_.clear();
  for (size_t i = 0; i < found_.size(); ++i) sorted_.push_back({found_[i].key, static_cast<uint32_t>(i)});
  std::sort(sorted_.begin(), sorted_.end(),
            [](const Slot& x, const Slot& y) { return x.key != y.key ? x.key < y.key : x.index < y.index; });
  std::vector<Pair>& next = nextPairs_;
  next.clear();
  size_t old = 0;
  auto exitOlderThan = [&](const Key& key) {
    for (; old < pairs_.size() && pairs_[old].key < key; ++old) Queue(Phase::Exit, pairs_[old], nullptr, nullptr);
  };
  for (size_t i = 0; i < sorted_.size();) {
    size_t end = i + 1;
    while (end < sorted_.size() && sorted_[end].key == sorted_[i].key) ++end;
    const Found& f = found_[sorted_[i].index];
    exitOlderThan(f.key);
    // Built in place: every copy of a Ref costs.
    Pair& pair = next.emplace_back();
    pair.key = f.key;
    pair.trigger = f.trigger;
    pair.collider[0] = f.a.collider;
    pair.collider[1] = f.b.collider;
    pair.body[0] = f.a.body;
    pair.body[1] = f.b.body;
    const bool known = old < pairs_.size() && pairs_[old].key == f.key;
    if (known) ++old;
    Queue(known ? Phase::Stay : Phase::Enter, pair, &sorted_[i], &sorted_[end - 1]);
    i = end;
  }
  for (; old < pairs_.size(); ++old) Queue(Phase::Exit, pairs_[old], nullptr, nullptr);
  pairs_.swap(next);
  next.clear();
  found_.clear();
}

void ContactTracker::Queue(Phase phase, const Pair& pair, const Slot* first, const Slot* last) {
  Event& e = events_.emplace_back();
  e.phase = phase;
  e.trigger = pair.trigger;
  e.key = pair.key;
  for (int i = 0; i < 2; ++i) {
    e.collider[i] = pair.collider[i];
    e.body[i] = pair.body[i];
  }
  e.firstPoint = static_cast<uint32_t>(points_.size());
  e.pointCount = 0;
  e.relativeVelocity = {};
  if (first && !pair.trigger) {
    for (const Slot* s = first; s <= last; ++s) {
      const Found& f = found_[s->index];
      if (f.hasPoint) points_.push_back(f.point);
    }
    e.pointCount = static_cast<uint32_t>(points_.size()) - e.firstPoint;
    const Found& f = found_[first->index];
    e.relativeVelocity = f.b.velocity - f.a.velocity;
  }
}

void ContactTracker::Forget(uint64_t serial) {
  auto involves = [serial](const Key& k) { return k.first == serial || k.second == serial; };
  std::erase_if(pairs_, [&](const Pair& p) { return involves(p.key); });
  std::erase_if(events_, [&](const Event& e) { return involves(e.key); });  // their points stay unused
}

void ContactTracker::Deliver(Participates participates, Receivers collect) {
  if (inDelivery_) return;
  inDelivery_ = true;
  // Callbacks run on a list of their own: they may end pairs (Forget) meanwhile.
  delivering_.swap(events_);
  deliveringPoints_.swap(points_);
  for (const Event& e : delivering_) {
    for (int side = 0; side < 2; ++side) Call(e, deliveringPoints_, side, participates, collect);
  }
  delivering_.clear();
  deliveringPoints_.clear();
  collision_.contacts_.clear();
  collision_.collider_ = nullptr;
  collision_.rigidbody_ = nullptr;
  inDelivery_ = false;
}

void ContactTracker::Call(const Event& e, const std::vector<TouchPoint>& points, int side, Participates participates,
                          Receivers collect) {
  const Ref<Collider>& self = e.collider[side];
  const Ref<Collider>& other = e.collider[1 - side];
  Collider* me = nullptr;
  Collider* them = nullptr;
  auto stillOn = [&] {
    me = self.get();
    them = other.get();
    return me && them && participates(me) && participates(them);
  };
  if (!stillOn()) return;
  // A snapshot of the receivers: callbacks may add, remove or destroy components. Delivery does
  // not nest, so one scratch list serves every call.
  std::vector<Ref<Behaviour>>& receivers = receivers_;
  receivers.clear();
  collect(*me, e.body[side].get(), receivers);
  if (receivers.empty()) return;

  // Nothing runs between the check above and the first callback; later ones check again.
  if (e.trigger) {
    for (size_t i = 0; i < receivers.size(); ++i) {
      if (i > 0 && !stillOn()) return;
      Behaviour* b = receivers[i].get();
      if (!b) continue;
      switch (e.phase) {
        case Phase::Enter: b->OnTriggerEnter(them); break;
        case Phase::Stay: b->OnTriggerStay(them); break;
        case Phase::Exit: b->OnTriggerExit(them); break;
      }
    }
    return;
  }
  // Seen from this side: normals toward it, velocities and impulse relative to it.
  const float sign = side == 0 ? 1.0f : -1.0f;
  Collision& collision = collision_;
  collision.contacts_.clear();
  Vector3 impulse;
  for (uint32_t i = 0; i < e.pointCount; ++i) {
    const TouchPoint& p = points[e.firstPoint + i];
    collision.contacts_.push_back({p.point, p.normal * sign, p.separation, self, other});
    impulse += p.normal * (sign * p.impulse);
  }
  collision.collider_ = other;
  collision.rigidbody_ = e.body[1 - side];
  collision.relativeVelocity_ = e.relativeVelocity * sign;
  collision.impulse_ = impulse;
  for (size_t i = 0; i < receivers.size(); ++i) {
    if (i > 0 && !stillOn()) return;
    Behaviour* b = receivers[i].get();
    if (!b) continue;
    switch (e.phase) {
      case Phase::Enter: b->OnCollisionEnter(collision); break;
      case Phase::Stay: b->OnCollisionStay(collision); break;
      case Phase::Exit: b->OnCollisionExit(collision); break;
    }
  }
}

}  // namespace engine::detail
