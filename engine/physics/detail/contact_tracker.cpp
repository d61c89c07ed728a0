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
    Pair pair{f.key, f.trigger, {f.a.collider, f.b.collider}, {f.a.body, f.b.body}};
    const bool known = old < pairs_.size() && pairs_[old].key == f.key;
    if (known) ++old;
    Queue(known ? Phase::Stay : Phase::Enter, pair, &sorted_[i], &sorted_[end - 1]);
    next.push_back(std::move(pair));
    i = end;
  }
  for (; old < pairs_.size(); ++old) Queue(Phase::Exit, pairs_[old], nullptr, nullptr);
  pairs_.swap(next);
  next.clear();
  found_.clear();
}

void ContactTracker::Queue(Phase phase, const Pair& pair, const Slot* first, const Slot* last) {
  Event e{phase, pair.trigger, pair.key, {pair.collider[0], pair.collider[1]}, {pair.body[0], pair.body[1]}, {}, {}};
  if (first && !pair.trigger) {
    for (const Slot* s = first; s <= last; ++s) {
      const Found& f = found_[s->index];
      if (f.hasPoint) e.points.push_back(f.point);
    }
    const Found& f = found_[first->index];
    e.relativeVelocity = f.b.velocity - f.a.velocity;
  }
  events_.push_back(std::move(e));
}

void ContactTracker::Forget(uint64_t serial) {
  auto involves = [serial](const Key& k) { return k.first == serial || k.second == serial; };
  std::erase_if(pairs_, [&](const Pair& p) { return involves(p.key); });
  std::erase_if(events_, [&](const Event& e) { return involves(e.key); });
}

void ContactTracker::Deliver(Participates participates, Receivers collect) {
  if (inDelivery_) return;
  inDelivery_ = true;
  // Callbacks run on a list of their own: they may end pairs (Forget) meanwhile.
  delivering_.swap(events_);
  for (const Event& e : delivering_) {
    for (int side = 0; side < 2; ++side) Call(e, side, participates, collect);
  }
  delivering_.clear();
  inDelivery_ = false;
}

void ContactTracker::Call(const Event& e, int side, Participates participates, Receivers collect) {
  const Ref<Collider>& self = e.collider[side];
  const Ref<Collider>& other = e.collider[1 - side];
  auto stillOn = [&] {
    Collider* a = self.get();
    Collider* b = other.get();
    return a && b && participates(a) && participates(b);
  };
  if (!stillOn()) return;
  // A snapshot of the receivers: callbacks may add, remove or destroy components. Delivery does
  // not nest, so one scratch list serves every call.
  std::vector<Ref<Behaviour>>& receivers = receivers_;
  receivers.clear();
  collect(*self.get(), e.body[side].get(), receivers);

  if (e.trigger) {
    for (const Ref<Behaviour>& r : receivers) {
      if (!stillOn()) return;
      Behaviour* b = r.get();
      if (!b) continue;
      switch (e.phase) {
        case Phase::Enter: b->OnTriggerEnter(other.get()); break;
        case Phase::Stay: b->OnTriggerStay(other.get()); break;
        case Phase::Exit: b->OnTriggerExit(other.get()); break;
      }
    }
    return;
  }
  // Seen from this side: normals toward it, velocities and impulse relative to it.
  const float sign = side == 0 ? 1.0f : -1.0f;
  std::vector<ContactPoint> contacts;
  contacts.reserve(e.points.size());
  Vector3 impulse;
  for (const TouchPoint& p : e.points) {
    contacts.push_back({p.point, p.normal * sign, p.separation, self, other});
    impulse += p.normal * (sign * p.impulse);
  }
  const Collision collision(other, e.body[1 - side], std::move(contacts), e.relativeVelocity * sign, impulse);
  for (const Ref<Behaviour>& r : receivers) {
    if (!stillOn()) return;
    Behaviour* b = r.get();
    if (!b) continue;
    switch (e.phase) {
      case Phase::Enter: b->OnCollisionEnter(collision); break;
      case Phase::Stay: b->OnCollisionStay(collision); break;
      case Phase::Exit: b->OnCollisionExit(collision); break;
    }
  }
}

}  // namespace engine::detail
