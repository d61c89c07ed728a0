#pragma once
#include <map>
#include <vector>

#include "engine/core/world/world_system.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine {

class World;

// The World's UI input: each frame, before Update, it reads the core Input (every touch; the
// mouse's left button when there are no touches and a mouse is present or pressed), hits the
// pointers against the graphics of every enabled canvas, topmost first (see Canvas for the
// drawing order), and sends the pointer events of event_handlers.h.
//
// A hit needs an enabled graphic that is a raycast target under a canvas that receives the
// pointer, with no canvas group above it that lets the pointer through (see Graphic::Raycast).
// A cancelled touch is released without a click. Made with the first canvas.
class EventSystem : public WorldSystem {
 public:
  explicit EventSystem(World& world);
  // The current World's event system (made on first use).
  static EventSystem& current();

  // False: no pointer events; pointers are dropped (hovered objects get their exit).
  bool enabled = true;
  // Pixels the pointer must move from the press before a drag begins.
  float pixelDragThreshold = 10.0f;

  // Whether the pointer with this id hovers a UI object. -1 asks about the mouse and every
  // finger; a finger id about that finger only. A finger is no longer tracked once its release
  // has been handled, so this reads false in the frame a finger lifts.
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // Every graphic hit at the data's position, topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
  std::vector<RaycastResult> RaycastAll(Vector2 screenPosition) const;
  // A tracked pointer's data; none when untracked.
  const PointerEventData* GetPointerData(int pointerId) const;

  // The frame's work; called by the World.
  void Process();

 private:
  void ProcessTouch(int fingerId, Vector2 position, bool pressed, bool released, bool canceled);
  void ProcessMouse();
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool canceled, bool isTouch);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
  void UpdateRaycast(PointerEventData& data) const;
  // Each graphic hit, topmost first, to `onHit` until it returns false.
  template <class OnHit>
  void Raycast(const PointerEventData& eventData, OnHit onHit) const;
  void DropPointer(int pointerId);

  World& world_;
  std::map<int, PointerEventData> pointers_;
  // Storage kept between frames, so that a steady frame allocates nothing. A raycast reached
  // from inside a raycast (a raycast filter's) uses its own.
  mutable std::vector<DrawnGraphic> drawn_;
  mutable bool raycasting_ = false;
  static constexpr size_t kReservedGraphics = 512;
  // HandleEnterExit's lists, kept the same way.
  std::vector<Ref<GameObject>> exits_;
  std::vector<Ref<GameObject>> chain_;
  bool enterExiting_ = false;
  std::vector<int> fingers_;
  std::vector<int> stale_;
};

}  // namespace engine
