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
// so a run is reproducible. Every list keeps its storage from step to step, so a steady step
// allocates nothing; a side with no one to hear it costs no callback and no Collision.
class ContactTracker {
 public:
  // Notes that a and b touch in this step; a point (if any) has its normal toward a.
  void Touch(const TouchSide& a, const TouchSide& b, bool trigger, const TouchPoint* point);
  // Compares this step's pairs with the last step's and queues the events.
  void EndStep();
  // The collider left the simulation: its pairs end without an exit, queued events about it are
  // dropped.
  void Forget(uint64_t serial);
  // Runs the queued callbacks. A side that no longer takes part (see `participates`) or is
  // destroyed stops the rest of that event. A call from inside a callback does nothing: what is
  // queued meanwhile waits for the next delivery.
  using Participates = bool (*)(const Collider*);
  // Appends the behaviours that hear about `self` (on its object and its body's object); the
  // colliders themselves hear nothing and may be left out.
  using Receivers = void (*)(const Collider& self, const Rigidbody* body, std::vector<Ref<Behaviour>>& out);
  void Deliver(Participates participates, Receivers receivers);

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  enum class Phase { Enter, Stay, Exit };
  struct Found {
    Key key;
    TouchSide a, b;
    bool trigger;
    bool hasPoint;
    TouchPoint point;
  };
  struct Pair {
    Key key;
    bool trigger;
    Ref<Collider> collider[2];
    Ref<Rigidbody> body[2];
  };
  struct Event {
    Phase phase;
    bool trigger;
    Key key;
    Ref<Collider> collider[2];
    Ref<Rigidbody> body[2];
    uint32_t firstPoint;  // its points: a run of the queue's point list
    uint32_t pointCount;
    Vector3 relativeVelocity;  // b's velocity minus a's
  };
  struct Slot {
    Key key;
    uint32_t index;  // into found_; keeps the points of a pair in the order they were found
  };
  void Queue(Phase phase, const Pair& pair, const Slot* first, const Slot* last);
  void Call(const Event& e, const std::vector<TouchPoint>& points, int side, Participates participates,
            Receivers collect);

  std::vector<Found> found_;
  std::vector<Slot> sorted_;
  std::vector<Pair> pairs_;  // sorted by key
  std::vector<Pair> nextPairs_;
  std::vector<Event> events_;
  std::vector<TouchPoint> points_;  // of the queued events
  std::vector<Event> delivering_;
  std::vector<TouchPoint> deliveringPoints_;
  std::vector<Ref<Behaviour>> receivers_;
  Collision collision_;  // the one handed to every collision callback
  bool inDelivery_ = false;
};

}  // namespace engine::detail
