#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/input/input_event.h"
#include "engine/core/input/key_code.h"
#include "engine/core/input/touch.h"
#include "engine/core/math/vector2.h"

namespace engine {

// Touch, mouse and keyboard state as the game reads it.
//
// Backends, scripts and replays push raw events at any time between frames;
// Latch() turns everything received since the previous latch into the state
// of the new frame, so every read within one frame sees the same thing.
//
// Edges are never lost: a finger that goes down and up between two latches
// shows Began in the first frame and Ended in the next, and a button pressed
// and released between two latches shows down in the first frame and up in
// the next. Further button round trips within one frame collapse into one.
//
// Fixed steps see every touch phase too, though some frames run no step (at
// 60 frames per second and a 0.02 s step, one frame in six). Between
// BeginFixedStep and EndFixedStep the touches read are the step's: per
// finger, the oldest phase that no step has seen yet, in order. A Began or
// an Ended or Canceled is shown on its own; the Moved and Stationary frames
// between them show as one touch, Moved if any moved, with their deltas and
// times added up and the latest position. So a finger tapped or swiped in a
// frame without a step is seen by the next step, and later phases one step
// later each; when a step has caught up with the frames it sees the frame's
// own touches, as every further step of that frame does. A finger that makes
// more contacts while no step runs (a paused game) keeps, for the steps, the
// contact they were showing and its latest one. Mouse buttons and keys have
// no step view.
class InputState {
 public:
  using EventListener = std::function<void(const InputEvent&)>;

  // Set by the backend to describe the device.
  bool touchSupported = true;
  bool mousePresent = false;
  // Finger 0 also drives mouse button 0 and the mouse position, so code
  // written against the mouse works on touch screens.
  bool simulateMouseWithTouches = true;

  // Raw intake. Events for a finger that is not down are ignored, and a
  // second down for a finger already down counts as a move.
  void FingerDown(int fingerId, Vector2 position);
  void FingerMove(int fingerId, Vector2 position);
  void FingerUp(int fingerId, Vector2 position);
  void FingerCancel(int fingerId);
  void MouseMove(Vector2 position);
  void MouseButton(int button, bool down);
  void Key(KeyCode key, bool down);
  void Key(int key, bool down);
  // Dispatches to the call above matching event.kind; event.frame is ignored.
  void Apply(const InputEvent& event);

  // Called after every raw intake call, with frame set to the frame whose
  // latch will show the event: latchCount() + 1. Events synthesised for
  // simulateMouseWithTouches are not reported: a replay synthesises them again.
  void SetEventListener(EventListener listener);

  // Starts a new frame; called once per frame before anything reads input.
  void Latch(float frameDeltaTime);
  // Number of Latch calls so far, which is the current frame number when
  // frames count from 1 (a frame counter advanced before feeding input).
  int latchCount() const { return latchCount_; }

  // The World brackets each fixed step with these; reads in between see the
  // step's touches (see above).
  void BeginFixedStep();
  void EndFixedStep() { inFixedStep_ = false; }

  // Touches of this frame, in the order the fingers went down (in a fixed
  // step: the step's touches, one per finger). A finger id reused within one
  // frame can appear twice: the old contact Ended and the new one Began.
  int touchCount() const { return static_cast<int>(touches().size()); }
  // Fingers held at once; a further finger going down is ignored (with one warning per run).
  static constexpr int kMaxTouches = 10;
  const std::vector<Touch>& touches() const { return inFixedStep_ ? stepTouches_ : touches_; }
  // Out of range yields a shared inert touch: fingerId -1, phase Canceled,
  // tapCount 0, zero position. Reading it is harmless.
  const Touch& GetTouch(int index) const;

  Vector2 mousePosition() const { return mousePosition_; }
  bool GetMouseButtonDown(int button) const;  // pressed this frame
  bool GetMouseButton(int button) const;      // held this frame
  bool GetMouseButtonUp(int button) const;    // released this frame

  bool GetKeyDown(KeyCode key) const;
  bool GetKey(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;

 private:
  // A finger from down to the frame after its end was shown.
  struct Contact {
    int fingerId;
    Vector2 position;         // latest raw position
    Vector2 latchedPosition;  // position at the previous latch
    bool shown = false;       // Began has been latched
    bool lifted = false;
    bool canceled = false;
    bool finished = false;  // Ended or Canceled has been latched
  };

  // A mouse button or key: raw level plus the latched level and edges.
  struct Button {
    bool raw = false;
    bool changed = false;  // toggled since the previous latch
    bool held = false;
    bool down = false;
    bool up = false;
    void Set(bool pressed);
    void Latch();
  };

  // What the fixed steps have still to see of one finger: frame touches, oldest
  // first, Moved and Stationary runs merged. Never empty while it exists.
  struct StepLane {
    int fingerId;
    std::vector<Touch> pending;
    bool frontSeen = false;  // a step has shown pending.front()
  };

  Contact* OpenContact(int fingerId);
  bool warnedTooManyTouches_ = false;
  void QueueForSteps();
  static void Queue(StepLane& lane, const Touch& touch);
  void ApplyMouseMove(Vector2 position) { rawMousePosition_ = position; }
  void ApplyMouseButton(int button, bool down) { mouseButtons_[button].Set(down); }
  void Notify(InputEventKind kind, int id, Vector2 position, bool down);
  static const Button* Find(const std::map<int, Button>& buttons, int id);

  std::vector<Contact> contacts_;
  std::vector<Touch> touches_;
  std::vector<StepLane> lanes_;  // in the order they were opened
  std::vector<Touch> stepTouches_;
  bool inFixedStep_ = false;
  Vector2 rawMousePosition_ = Vector2::zero();
  Vector2 mousePosition_ = Vector2::zero();
  std::map<int, Button> mouseButtons_;
  std::map<int, Button> keys_;
  EventListener listener_;
  int latchCount_ = 0;
};

}  // namespace engine
