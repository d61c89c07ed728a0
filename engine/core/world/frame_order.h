#pragma once

namespace engine {

// Points of the frame where a layer above the core (physics, tweens, animators, rendering) runs
// its work. See World::Frame for the whole order.
enum class FrameSlot {
  FixedSimulate,   // each fixed step, after FixedUpdate
  FixedCallbacks,  // each fixed step, after every simulation: trigger and collision callbacks
  EarlyUpdate,     // after the fixed steps, before Update
  AfterUpdate,     // after Update and its coroutines, before LateUpdate
  Render,          // after LateUpdate, before the end-of-frame coroutines
};

// Where one hook runs: its slot, and its order in the slot (lower first; equal orders run in the
// order they were added).
struct FramePoint {
  FrameSlot slot;
  int order;
};

// The engine's hooks, slot by slot in the order they run. Each system registers at its point
// here, so the whole frame reads in one place; a new hook finds its neighbours here too.
namespace frame_order {

// Each fixed step: the 3D world simulates first, then the 2D world; each world's trigger and
// collision callbacks come after both worlds have stepped, in the same order.
inline constexpr FramePoint kPhysics3DSimulate{FrameSlot::FixedSimulate, 0};
inline constexpr FramePoint kPhysics2DSimulate{FrameSlot::FixedSimulate, 1};
inline constexpr FramePoint kPhysics3DCallbacks{FrameSlot::FixedCallbacks, 0};
inline constexpr FramePoint kPhysics2DCallbacks{FrameSlot::FixedCallbacks, 1};

// Before Update: the canvases lay out first, so the event system hits the rectangles where they
// are now; UI pointer events go before pointer-on-collider events; sound keeps time last.
inline constexpr FramePoint kCanvasLayout{FrameSlot::EarlyUpdate, -200};
inline constexpr FramePoint kUiEvents{FrameSlot::EarlyUpdate, -100};
inline constexpr FramePoint kColliderPointer{FrameSlot::EarlyUpdate, -10};
inline constexpr FramePoint kAudio{FrameSlot::EarlyUpdate, 0};

// After Update: tweens, then animators, so an animated property wins over a tweened one.
inline constexpr FramePoint kTweens{FrameSlot::AfterUpdate, 0};
inline constexpr FramePoint kAnimators{FrameSlot::AfterUpdate, 1};

// After LateUpdate: the canvases lay out again for drawing, the virtual cameras place their
// cameras, then visibility is tested from those cameras; the immediate-mode labels are drawn after
// the scene is. The translator is polled last, so a request made anywhere in the frame goes out in
// the same frame.
inline constexpr FramePoint kCanvasDraw{FrameSlot::Render, -100};
inline constexpr FramePoint kVirtualCameras{FrameSlot::Render, -1};
inline constexpr FramePoint kVisibility{FrameSlot::Render, 0};
inline constexpr FramePoint kImmediateGui{FrameSlot::Render, 10};
inline constexpr FramePoint kLocalization{FrameSlot::Render, 1000};

}  // namespace frame_order

}  // namespace engine
