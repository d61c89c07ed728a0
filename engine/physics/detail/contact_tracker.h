#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/core/object/ref.h"
#include "engine/physics/collision.h"

namespace engine {
class Behaviour;
class Collider;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

// One side of a pair of colliders found touching in a step.
struct TouchSide {
  Collider* collider = nullptr;
  Rigidbody* body = nullptr;
  uint64_t serial = 0;  // the collider's, orders pairs and events
  Vector3 velocity;     // of its body as the contact saw it
};

// A contact point; its normal points from side b toward side a.
struct TouchPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0;
  float impulse = 0;  // along the normal
};

// Pairs of colliders in contact from step to step: turns what each step found into enter, stay
// and exit events, queued until Deliver. Pairs and events are ordered by the colliders' serials,
// so a run is reproducible. A pair keeps its colliders and bodies from its first step to its
// last, and an event names its pair, so a step copies no Ref; every list keeps its storage, so a
// steady step allocates nothing. An event that neither side would hear is not queued.
class ContactTracker {
 public:
  // How many behaviours hear about `self` (those on its object and its body's object; the
  // colliders themselves hear nothing), the first of them in `first`; with `out`, appends those
  // not being destroyed. `epoch` is the World's componentChanges(): while it stands, so does the
  // answer, and the behaviours stay where they are.
  using Receivers = size_t (*)(const Collider& self, const Rigidbody* body, uint64_t epoch, Behaviour** first,
                               std::vector<Ref<Behaviour>>* out);
  explicit ContactTracker(Receivers receivers);

  // Notes that a and b touch in this step; a point (if any) has its normal toward a.
  void Touch(const TouchSide& a, const TouchSide& b, bool trigger, const TouchPoint* point);
  // Compares this step's pairs with the last step's and queues the events.
  void EndStep();
  // The collider left the simulation: its pairs end without an exit, queued events about it are
  // dropped.
  void Forget(uint64_t serial);
  // Runs the queued callbacks. Once a side is forgotten or destroyed the rest of that event is
  // dropped. A call from inside a callback does nothing: what is queued meanwhile waits
  // for the next delivery.
  void Deliver();

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  enum class Phase : uint8_t { Enter, Stay, Exit };
  struct Found {
    Key key;
    Collider* collider[2];
    Rigidbody* body[2];
    Vector3 relativeVelocity;  // b's velocity minus a's
    int32_t point;             // into foundPoints_, or -1
    bool trigger;
  };
  // What a pair keeps from its first step until its exit has been delivered. What every step
  // reads comes first, the Refs that only callbacks read last.
  struct Record {
    Rigidbody* bodySeen[2] = {nullptr, nullptr};  // as last found: Ref is rebuilt only on a change
    uint64_t heardEpoch = ~uint64_t{0};           // when `hears` and `lone` were worked out
    uint32_t pending = 0;                         // queued events naming it
    bool trigger = false;
    bool live = false;  // still a pair
    bool gone = false;  // a side was forgotten while its events were being delivered
    bool hears[2] = {false, false};
    Collider* raw[2] = {nullptr, nullptr};    // alive while the record is not gone: leaving ends it
    Behaviour* lone[2] = {nullptr, nullptr};  // the one receiver of a side that has just one
    Ref<Collider> collider[2];
    Ref<Rigidbody> body[2];
  };
  struct Pair {
    Key key;
    uint32_t record;
  };
  struct Event {
    Key key;
    uint32_t record;
    Phase phase;
    uint32_t firstPoint;  // its points: a run of the queue's point list
    uint32_t pointCount;
    Vector3 relativeVelocity;
  };
  struct Slot {
    Key key;
    uint32_t index;  // into found_; keeps the points of a pair in the order they were found
  };
  uint32_t NewRecord(const Found& f);
  void Release(uint32_t record);
  bool Heard(Record& r, uint64_t epoch, const Collider* a, const Collider* b, const Rigidbody* bodyA,
             const Rigidbody* bodyB) const;
  // `epoch` is the World's componentChanges() for the whole pass: no callback runs before Deliver.
  void Queue(Phase phase, const Pair& pair, const Slot* first, const Slot* last, uint64_t epoch);
  void Call(const Event& e, int side);

  Receivers receivers_;
  std::vector<Found> found_;
  std::vector<TouchPoint> foundPoints_;
  std::vector<Slot> sorted_;
  std::vector<Pair> pairs_;  // sorted by key
  std::vector<Pair> nextPairs_;
  std::vector<Record> records_;
  std::vector<uint32_t> freeRecords_;
  std::vector<Event> events_;
  std::vector<TouchPoint> points_;  // of the queued events
  std::vector<Event> delivering_;
  std::vector<TouchPoint> deliveringPoints_;
  std::vector<Ref<Behaviour>> heard_;  // the receivers of the call being made
  Collision collision_;                // the one handed to every collision callback
  bool inDelivery_ = false;
};

}  // namespace engine::detail
