/*
 * Collects raw finger, mouse and key events as they arrive and publishes them as per-frame state
 * when Latch runs. Finger events update contacts_, from which Latch builds touches_; these are
 * queued per finger in lanes_, and BeginFixedStep copies the front entry of each lane into
 * stepTouches_. Buttons and keys take a shorter path: Set records the raw level, and the button's
 * own Latch derives held, down and up. Intake does not change what readers see, so events must be
 * fed before the Latch that is to show them.
 */
#include "engine/core/input/input_state.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log/debug.h"

namespace engine {

namespace {

// Compares exactly, without tolerance, so the smallest movement makes a touch Moved instead of
// Stationary.
bool SamePosition(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }

// Queue does not merge a touch in one of these phases with its neighbour.
bool IsEdge(TouchPhase phase) { return phase == TouchPhase::Began || phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

void InputState::Button::Set(bool pressed) {
  if (pressed == raw) return;  // key repeat and duplicate reports make no edge
  raw = pressed;
  changed = true;
}

void InputState::Button::Latch() {
  const bool was = held;
  // Press, release, press since the last latch leaves raw true and held false: one down edge is
  // shown and the extra round trip disappears.
  if (raw != held) {
    held = raw;
  } else if (changed) {
    // Pressed and released (or the reverse) since the last latch: show the
    // first edge now; the level still differs from raw, so the next latch
    // shows the second.
    held = !held;
  }
  changed = false;
  // Both edges come from comparing held with its previous value, so they are never set together
  // and each lasts for one latch.
  down = held && !was;
  up = !held && was;
}

// A finger has at most one open contact, because FingerDown adds one only when this finds none.
// Ended contacts may still be in the list, waiting for their last frame, and are skipped. Use the
// pointer only until contacts_ next changes.
InputState::Contact* InputState::OpenContact(int fingerId) {
  for (auto it = contacts_.rbegin(); it != contacts_.rend(); ++it) {
    if (it->fingerId == fingerId && !it->lifted && !it->canceled) return &*it;
  }
  return nullptr;
}

void InputState::Notify(InputEventKind kind, int id, Vector2 position, bool down) {
  // The intake methods call this before they decide to ignore an event, so ignored events reach
  // the listener too, and a replay puts them through the same checks.
  if (listener_) listener_(InputEvent{latchCount_ + 1, kind, id, position, down});
}

void InputState::FingerDown(int fingerId, Vector2 position) {
  Notify(InputEventKind::FingerDown, fingerId, position, false);
  if (Contact* open = OpenContact(fingerId)) {
    open->position = position;
  } else {
    // Contacts already lifted or canceled but not yet removed are not counted, so contacts_ itself
    // can grow beyond kMaxTouches.
    const auto down = std::count_if(contacts_.begin(), contacts_.end(), [](const Contact& c) { return !c.lifted && !c.canceled; });
    if (down >= kMaxTouches) {
      // Phones report at most ten; more (a broken replay, say) are dropped so that every
      // per-touch pass stays small.
      if (!warnedTooManyTouches_) {
        warnedTooManyTouches_ = true;
        Debug::LogWarning("Input: more than " + std::to_string(kMaxTouches) + " fingers down at once; finger " +
                          std::to_string(fingerId) + " and any further ones are ignored");
      }
      // Leaving here also skips the simulated mouse press if the dropped finger is finger 0.
      return;
    }
    contacts_.push_back(Contact{fingerId, position, position});
  }
  if (fingerId == 0 && simulateMouseWithTouches) {
    ApplyMouseMove(position);
    ApplyMouseButton(0, true);
  }
}

void InputState::FingerMove(int fingerId, Vector2 position) {
  Notify(InputEventKind::FingerMove, fingerId, position, false);
  Contact* open = OpenContact(fingerId);
  if (!open) return;
  open->position = position;
  if (fingerId == 0 && simulateMouseWithTouches) ApplyMouseMove(position);
}

void InputState::FingerUp(int fingerId, Vector2 position) {
  Notify(InputEventKind::FingerUp, fingerId, position, false);
  Contact* open = OpenContact(fingerId);
  if (!open) return;
  open->position = position;
  // The contact stays listed so that Latch can still show Ended. OpenContact skips it from now on,
  // so the same finger can go down again before that latch.
  open->lifted = true;
  if (fingerId == 0 && simulateMouseWithTouches) {
    ApplyMouseMove(position);
    ApplyMouseButton(0, false);
  }
}

void InputState::FingerCancel(int fingerId) {
  Notify(InputEventKind::FingerCancel, fingerId, Vector2::zero(), false);
  Contact* open = OpenContact(fingerId);
  if (!open) return;
  open->canceled = true;
  // A cancel carries no position, so the simulated button is released wherever the mouse last was.
  if (fingerId == 0 && simulateMouseWithTouches) ApplyMouseButton(0, false);
}

void InputState::MouseMove(Vector2 position) {
  Notify(InputEventKind::MouseMove, 0, position, false);
  ApplyMouseMove(position);
}

void InputState::MouseButton(int button, bool down) {
  Notify(InputEventKind::MouseButton, button, Vector2::zero(), down);
  ApplyMouseButton(button, down);
}

void InputState::Key(KeyCode key, bool down) { Key(static_cast<int>(key), down); }

void InputState::Key(int key, bool down) {
  Notify(InputEventKind::Key, key, Vector2::zero(), down);
  // Indexing creates the entry on the first event for this key.
  keys_[key].Set(down);
}

void InputState::Apply(const InputEvent& event) {
  // Events pass through the public intake methods, so a listener hears replayed events as well,
  // stamped with the current frame count.
  switch (event.kind) {
    case InputEventKind::FingerDown: FingerDown(event.id, event.position); break;
    case InputEventKind::FingerMove: FingerMove(event.id, event.position); break;
    case InputEventKind::FingerUp: FingerUp(event.id, event.position); break;
    case InputEventKind::FingerCancel: FingerCancel(event.id); break;
    case InputEventKind::MouseMove: MouseMove(event.position); break;
    case InputEventKind::MouseButton: MouseButton(event.id, event.down); break;
    case InputEventKind::Key: Key(event.id, event.down); break;
  }
}

void InputState::SetEventListener(EventListener listener) { listener_ = std::move(listener); }

void InputState::Latch(float frameDeltaTime) {
  ++latchCount_;

  // These had their final phase shown by the previous latch. Removing them any earlier would lose
  // that phase.
  std::erase_if(contacts_, [](const Contact& c) { return c.finished; });
  touches_.clear();
  for (Contact& c : contacts_) {
    Touch touch;
    touch.fingerId = c.fingerId;
    touch.position = c.position;
    touch.deltaTime = frameDeltaTime;
    if (!c.shown) {
      // A finger lifted before this latch still gets its Began frame.
      c.shown = true;
      touch.phase = TouchPhase::Began;
      touch.deltaTime = 0;
    } else {
      // Set for the last frame too, so a finger lifted at a new position still reports its final
      // movement.
      touch.deltaPosition = c.position - c.latchedPosition;
      if (c.lifted || c.canceled) {
        touch.phase = c.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        c.finished = true;
      } else {
        touch.phase = SamePosition(c.position, c.latchedPosition) ? TouchPhase::Stationary : TouchPhase::Moved;
      }
    }
    // Began frames also pass here. A finger down at x 100 and moved to 130 before its first latch
    // begins at 130, and those 30 units appear in no later delta.
    c.latchedPosition = c.position;
    touches_.push_back(touch);
  }
  QueueForSteps();

  mousePosition_ = rawMousePosition_;
  for (auto& [id, button] : mouseButtons_) button.Latch();
  for (auto& [id, key] : keys_) key.Latch();
}

void InputState::QueueForSteps() {
  // A touch the steps have seen, with nothing after it, has had its turn: this frame replaces it.
  for (StepLane& lane : lanes_) {
    // A lane with more entries keeps its seen front here; BeginFixedStep drops it.
    if (lane.frontSeen && lane.pending.size() == 1) {
      lane.pending.clear();
      lane.frontSeen = false;
    }
  }
  for (const Touch& touch : touches_) {
    auto lane = std::find_if(lanes_.begin(), lanes_.end(), [&](const StepLane& l) { return l.fingerId == touch.fingerId; });
    if (lane == lanes_.end()) lane = lanes_.insert(lanes_.end(), StepLane{touch.fingerId, {}, false});
    Queue(*lane, touch);
  }
  // Removes lanes that were cleared above and got no new touch. BeginFixedStep calls
  // pending.front() without a check, so an empty lane must not remain.
  std::erase_if(lanes_, [](const StepLane& l) { return l.pending.empty(); });
}

void InputState::Queue(StepLane& lane, const Touch& touch) {
  std::vector<Touch>& pending = lane.pending;
  if (touch.phase == TouchPhase::Began) {
    // Keep the contact the steps are on and this new one; contacts in between are dropped.
    auto later = std::find_if(pending.begin() + (pending.empty() ? 0 : 1), pending.end(),
                              [](const Touch& t) { return t.phase == TouchPhase::Began; });
    // With Began and Ended of contact 1 and of contact 2 pending, a third Began erases both
    // entries of contact 2, leaving Began 1, Ended 1, Began 3. The search starts at the second
    // entry to spare the front one.
    pending.erase(later, pending.end());
  }
  // A run after a touch a step has seen starts afresh (QueueForSteps cleared a seen lone touch).
  const bool merge = !pending.empty() && !IsEdge(touch.phase) && !IsEdge(pending.back().phase) &&
                     !(lane.frontSeen && pending.size() == 1);
  if (!merge) {
    pending.push_back(touch);
    return;
  }
  // Deltas and times add up while the position is replaced: moves of 3 and 4 units become one
  // touch with a delta of 7. A later Stationary frame leaves the run Moved.
  Touch& run = pending.back();
  run.position = touch.position;
  run.deltaPosition += touch.deltaPosition;
  run.deltaTime += touch.deltaTime;
  run.tapCount = touch.tapCount;
  if (touch.phase == TouchPhase::Moved) run.phase = TouchPhase::Moved;
}

void InputState::BeginFixedStep() {
  stepTouches_.clear();
  for (StepLane& lane : lanes_) {
    // Advances only when something follows the seen front. With Began, Moved, Ended pending, three
    // steps show them in turn, and a fourth step before the next latch shows Ended again.
    if (lane.frontSeen && lane.pending.size() > 1) lane.pending.erase(lane.pending.begin());
    lane.frontSeen = true;
    stepTouches_.push_back(lane.pending.front());
  }
  // Switches touches(), and with it touchCount() and GetTouch(), to the step's list until
  // EndFixedStep.
  inFixedStep_ = true;
}

const Touch& InputState::GetTouch(int index) const {
  static const Touch kInert{-1, Vector2::zero(), Vector2::zero(), TouchPhase::Canceled, 0, 0};
  if (index < 0 || index >= touchCount()) return kInert;
  return touches()[static_cast<std::size_t>(index)];
}

const InputState::Button* InputState::Find(const std::map<int, Button>& buttons, int id) {
  auto it = buttons.find(id);
  // Null means no event has ever arrived for this id; the getters then answer false without adding
  // an entry to the map.
  return it == buttons.end() ? nullptr : &it->second;
}

bool InputState::GetMouseButtonDown(int button) const {
  const Button* b = Find(mouseButtons_, button);
  return b && b->down;
}

bool InputState::GetMouseButton(int button) const {
  const Button* b = Find(mouseButtons_, button);
  return b && b->held;
}

bool InputState::GetMouseButtonUp(int button) const {
  const Button* b = Find(mouseButtons_, button);
  return b && b->up;
}

bool InputState::GetKeyDown(KeyCode key) const {
  // Uses the same conversion to int as Key(KeyCode, bool), so both reach the same map entry.
  const Button* b = Find(keys_, static_cast<int>(key));
  return b && b->down;
}

bool InputState::GetKey(KeyCode key) const {
  const Button* b = Find(keys_, static_cast<int>(key));
  return b && b->held;
}

bool InputState::GetKeyUp(KeyCode key) const {
  const Button* b = Find(keys_, static_cast<int>(key));
  return b && b->up;
}

}  // namespace engine
