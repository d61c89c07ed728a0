/*
 * Turns the touches reported during a step into callbacks on behaviours. Touch stores reports
 * under a key with the lower serial first; EndStep sorts them and merges them with the previous
 * step's sorted pairs, and Queue adds an event where a receiver exists. Deliver later moves the
 * queue aside and passes each event to Call once per side. These steps share the Record of a pair,
 * which is reached by index and recycled through a free list once the pair has ended and its
 * pending count is zero.
 */
#include "engine/physics/detail/contact_tracker.h"

#include <algorithm>

#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace engine::detail {

namespace {
// Without a current World the epoch is 0, which still differs from the all-ones value that marks a
// record's cached receivers as not worked out.
uint64_t ComponentEpoch() {
  const World* world = World::current();
  return world ? world->componentChanges() : 0;
}
}  // namespace

// Room for more pairs and points than a busy scene has at once, so that the first time a scene
// has its most contacts no step allocates either.
ContactTracker::ContactTracker(Receivers receivers) : receivers_(receivers) {
  constexpr size_t kPairs = 128, kPoints = 512;
  found_.reserve(kPairs);
  sorted_.reserve(kPairs);
  pairs_.reserve(kPairs);
  nextPairs_.reserve(kPairs);
  records_.reserve(kPairs);
  freeRecords_.reserve(kPairs);
  events_.reserve(kPairs);
  delivering_.reserve(kPairs);
  foundPoints_.reserve(kPoints);
  points_.reserve(kPoints);
  deliveringPoints_.reserve(kPoints);
}

void ContactTracker::Touch(const TouchSide& a, const TouchSide& b, bool trigger, const TouchPoint* point) {
  // The lower serial becomes side 0 whichever way round the pair is reported. With a.serial 9 and
  // b.serial 4 the key is {4, 9}, b becomes side 0, and a point's normal, given toward a, is
  // negated below to point toward b.
  const bool swapped = a.serial > b.serial;
  const Key key = swapped ? Key{b.serial, a.serial} : Key{a.serial, b.serial};
  // A trigger pair needs to be seen once; its points come one after another.
  if (trigger && !found_.empty() && found_.back().trigger && found_.back().key == key) return;
  const TouchSide& first = swapped ? b : a;
  const TouchSide& second = swapped ? a : b;
  Found& f = found_.emplace_back();
  f.key = key;
  f.collider[0] = first.collider;
  f.collider[1] = second.collider;
  f.body[0] = first.body;
  f.body[1] = second.body;
  f.trigger = trigger;
  f.point = -1;
  if (trigger) return;
  f.relativeVelocity = second.velocity - first.velocity;
  if (point) {
    f.point = static_cast<int32_t>(foundPoints_.size());
    TouchPoint& p = foundPoints_.emplace_back(*point);
    if (swapped) p.normal = -p.normal;
  }
}

// Takes a released slot before growing records_. A reused slot still holds old values; hears and
// lone are left that way, because a heardEpoch of all ones has them worked out again before they
// are used.
uint32_t ContactTracker::NewRecord(const Found& f) {
  uint32_t index;
  if (freeRecords_.empty()) {
    index = static_cast<uint32_t>(records_.size());
    records_.emplace_back();
  } else {
    index = freeRecords_.back();
    freeRecords_.pop_back();
  }
  Record& r = records_[index];
  for (int i = 0; i < 2; ++i) {
    r.collider[i] = f.collider[i];
    r.raw[i] = f.collider[i];
    r.body[i] = f.body[i];
    r.bodySeen[i] = f.body[i];
  }
  r.trigger = f.trigger;
  r.live = true;
  r.gone = false;
  r.heardEpoch = ~uint64_t{0};
  r.pending = 0;
  return index;
}

// Clears the Refs so that an idle slot holds on to no collider or body. No pair and no queued
// event may still name the slot, since NewRecord can hand it out next.
void ContactTracker::Release(uint32_t record) {
  Record& r = records_[record];
  for (int i = 0; i < 2; ++i) {
    r.collider[i] = nullptr;
    r.raw[i] = nullptr;
    r.body[i] = nullptr;
    r.bodySeen[i] = nullptr;
  }
  r.live = false;
  freeRecords_.push_back(record);
}

// Walks two lists sorted by key side by side. With {1,2} and {3,4} kept from the last step and
// {3,4} and {5,6} found now, {1,2} exits, {3,4} stays and {5,6} enters.
void ContactTracker::EndStep() {
  // No callback runs until Deliver: the epoch stands for the whole pass.
  const uint64_t epoch = ComponentEpoch();
  sorted_.clear();
  for (size_t i = 0; i < found_.size(); ++i) sorted_.push_back({found_[i].key, static_cast<uint32_t>(i)});
  std::sort(sorted_.begin(), sorted_.end(),
            [](const Slot& x, const Slot& y) { return x.key != y.key ? x.key < y.key : x.index < y.index; });
  std::vector<Pair>& next = nextPairs_;
  next.clear();
  size_t old = 0;
  auto end = [&](const Pair& pair) {
    // Queued before pending is read: a pair whose exit is heard keeps its record until delivery,
    // one whose exit is not heard may give it back at once.
    Queue(Phase::Exit, pair, nullptr, nullptr, epoch);
    Record& r = records_[pair.record];
    r.live = false;
    if (r.pending == 0) Release(pair.record);
  };
  for (size_t i = 0; i < sorted_.size();) {
    // Reports with the same key form one run, i to last - 1, and give at most one event. The first
    // of the run supplies the bodies, the trigger flag and the relative velocity.
    size_t last = i + 1;
    while (last < sorted_.size() && sorted_[last].key == sorted_[i].key) ++last;
    const Found& f = found_[sorted_[i].index];
    for (; old < pairs_.size() && pairs_[old].key < f.key; ++old) end(pairs_[old]);
    const bool known = old < pairs_.size() && pairs_[old].key == f.key;
    uint32_t record;
    if (known) {
      record = pairs_[old++].record;
      Record& r = records_[record];
      r.trigger = f.trigger;
      for (int k = 0; k < 2; ++k) {
        // Who hears a side depends on its body too, so a changed body voids the cached answer even
        // when the epoch has not moved.
        if (r.bodySeen[k] == f.body[k]) continue;
        r.body[k] = f.body[k];
        r.bodySeen[k] = f.body[k];
        r.heardEpoch = ~uint64_t{0};
      }
    } else {
      record = NewRecord(f);
    }
    next.push_back({f.key, record});
    Queue(known ? Phase::Stay : Phase::Enter, next.back(), &sorted_[i], &sorted_[last - 1], epoch);
    i = last;
  }
  for (; old < pairs_.size(); ++old) end(pairs_[old]);
  pairs_.swap(next);
  next.clear();
  found_.clear();
  foundPoints_.clear();
}

void ContactTracker::Queue(Phase phase, const Pair& pair, const Slot* first, const Slot* last, uint64_t epoch) {
  Record& r = records_[pair.record];
  // Only those who would hear it make an event worth queueing.
  bool heard;
  // An exit has no report in this step, so it goes by the cached answer or by the pointers kept in
  // the record.
  if (first) {
    const Found& f = found_[first->index];
    heard = Heard(r, epoch, f.collider[0], f.collider[1], f.body[0], f.body[1]);
  } else if (r.heardEpoch == epoch) {
    heard = r.hears[0] || r.hears[1];
  } else {
    heard = Heard(r, epoch, r.raw[0], r.raw[1], r.body[0].get(), r.body[1].get());
  }
  if (!heard) return;
  ++r.pending;
  Event& e = events_.emplace_back();
  e.key = pair.key;
  e.record = pair.record;
  e.phase = phase;
  e.firstPoint = static_cast<uint32_t>(points_.size());
  e.pointCount = 0;
  e.relativeVelocity = {};
  if (first && !r.trigger) {
    // The slots of a run lie next to each other in sorted_, and last is included. Points are
    // copied because foundPoints_ is emptied at the end of EndStep, while the event waits for
    // Deliver.
    for (const Slot* s = first; s <= last; ++s) {
      const Found& f = found_[s->index];
      if (f.point >= 0) points_.push_back(foundPoints_[static_cast<size_t>(f.point)]);
    }
    e.pointCount = static_cast<uint32_t>(points_.size()) - e.firstPoint;
    e.relativeVelocity = found_[first->index].relativeVelocity;
  }
}

bool ContactTracker::Heard(Record& r, uint64_t epoch, const Collider* a, const Collider* b, const Rigidbody* bodyA,
                           const Rigidbody* bodyB) const {
  // Both sides are worked out together and kept under the epoch, so a steady pair costs one
  // comparison per step. With several receivers lone stays null, and Call gathers them itself.
  if (r.heardEpoch != epoch) {
    const Collider* side[2] = {a, b};
    const Rigidbody* body[2] = {bodyA, bodyB};
    for (int k = 0; k < 2; ++k) {
      Behaviour* first = nullptr;
      const size_t count = side[k] ? receivers_(*side[k], body[k], epoch, &first, nullptr) : 0;
      r.hears[k] = count > 0;
      r.lone[k] = count == 1 ? first : nullptr;
    }
    r.heardEpoch = epoch;
  }
  return r.hears[0] || r.hears[1];
}

// Queued events go first, so that pending has already dropped when the pairs are ended. A record
// is released when its last holder goes, be that the pair or an event.
void ContactTracker::Forget(uint64_t serial) {
  auto involves = [serial](const Key& k) { return k.first == serial || k.second == serial; };
  auto drop = [&](uint32_t record, bool ends) {
    Record& r = records_[record];
    if (ends) r.live = false;
    else --r.pending;
    if (!r.live && r.pending == 0) Release(record);
  };
  // Their points stay unused in the list.
  std::erase_if(events_, [&](const Event& e) {
    if (!involves(e.key)) return false;
    drop(e.record, false);
    return true;
  });
  std::erase_if(pairs_, [&](const Pair& p) {
    if (!involves(p.key)) return false;
    records_[p.record].gone = true;
    drop(p.record, true);
    return true;
  });
  // The events being delivered keep their records alive; what is left of them is dropped.
  if (inDelivery_) {
    for (const Event& e : delivering_) {
      if (involves(e.key)) records_[e.record].gone = true;
    }
  }
}

void ContactTracker::Deliver() {
  if (inDelivery_) return;
  inDelivery_ = true;
  // Callbacks run on a list of their own: they may end pairs (Forget) meanwhile.
  delivering_.swap(events_);
  deliveringPoints_.swap(points_);
  for (const Event& e : delivering_) {
    Call(e, 0);
    Call(e, 1);
    // Looked up after both calls, since a callback may have grown records_ and moved its elements.
    Record& r = records_[e.record];
    if (--r.pending == 0 && !r.live) Release(e.record);
  }
  delivering_.clear();
  deliveringPoints_.clear();
  // The reused collision lets go of its Refs here, so that it holds no collider or body between
  // deliveries.
  collision_.contacts_.clear();
  collision_.collider_ = nullptr;
  collision_.rigidbody_ = nullptr;
  heard_.clear();
  inDelivery_ = false;
}

void ContactTracker::Call(const Event& e, int side) {
  const uint64_t epoch = ComponentEpoch();
  Collider* me = nullptr;
  Collider* them = nullptr;
  Behaviour* lone = nullptr;
  {
    const Record& r = records_[e.record];
    if (r.gone) return;
    me = r.raw[side];
    them = r.raw[1 - side];
    // The cached answer counts only while the epoch stands. If components have changed since,
    // perhaps in an earlier callback, the receivers are asked for again below.
    if (r.heardEpoch == epoch) {
      if (!r.hears[side]) return;
      lone = r.lone[side];
    }
  }
  // A callback may step the world and so grow the records: they are looked up by index again.
  auto stillOn = [&] { return !records_[e.record].gone; };
  // Several receivers are called from a snapshot: callbacks may add, remove or destroy
  // components. Delivery does not nest, so one scratch list serves every call.
  std::vector<Ref<Behaviour>>& receivers = heard_;
  receivers.clear();
  if (lone) {
    if (lone->isBeingDestroyed()) return;
  } else if (receivers_(*me, records_[e.record].body[side].get(), epoch, nullptr, &receivers) == 0 ||
             receivers.empty()) {
    return;
  }
  const size_t count = lone ? 1 : receivers.size();
  auto receiver = [&](size_t i) { return lone ? lone : receivers[i].get(); };

  // Nothing runs between the checks above and the first callback; later ones check again.
  if (records_[e.record].trigger) {
    for (size_t i = 0; i < count; ++i) {
      if (i > 0 && !stillOn()) return;
      Behaviour* b = receiver(i);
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
  const Record& r = records_[e.record];
  // These references into records_ are used up to the first callback and not after it, since
  // growth would leave them dangling.
  const Ref<Collider>& self = r.collider[side];
  const Ref<Collider>& other = r.collider[1 - side];
  // Stored normals point toward side 0 and the stored velocity is side 1's minus side 0's, so side
  // 0 takes both as they are and side 1 takes them negated. A normal of (0, 1, 0) with impulse 3
  // adds (0, 3, 0) for side 0 and (0, -3, 0) for side 1.
  const float sign = side == 0 ? 1.0f : -1.0f;
  Collision& collision = collision_;
  collision.contacts_.clear();
  Vector3 impulse;
  // An exit event was queued without points, so its receivers see an empty contact list and a zero
  // relative velocity.
  for (uint32_t i = 0; i < e.pointCount; ++i) {
    const TouchPoint& p = deliveringPoints_[e.firstPoint + i];
    collision.contacts_.push_back({p.point, p.normal * sign, p.separation, self, other});
    impulse += p.normal * (sign * p.impulse);
  }
  collision.collider_ = other;
  collision.rigidbody_ = r.body[1 - side];
  collision.relativeVelocity_ = e.relativeVelocity * sign;
  collision.impulse_ = impulse;
  for (size_t i = 0; i < count; ++i) {
    if (i > 0 && !stillOn()) return;
    Behaviour* b = receiver(i);
    if (!b) continue;
    switch (e.phase) {
      case Phase::Enter: b->OnCollisionEnter(collision); break;
      case Phase::Stay: b->OnCollisionStay(collision); break;
      case Phase::Exit: b->OnCollisionExit(collision); break;
    }
  }
}

}  // namespace engine::detail
