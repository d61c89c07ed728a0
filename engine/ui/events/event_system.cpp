/*
 * Turns touches and the mouse state into enter, exit, down, up, click and drag events. For each
 * pointer, Process updates the position, raycasts for the topmost graphic, then runs ProcessPress,
 * ProcessMove and ProcessDrag in that order; a released touch stops after the press step. What
 * links one frame to the next lives in pointers_, keyed by pointer id. Events go out through
 * Execute, which finds the handlers on one object, or ExecuteHierarchy, which first climbs to the
 * nearest object that has one.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>

#include "engine/core/api/time.h"
#include "engine/core/world/world.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

namespace {

constexpr int kMousePointerId = -1;
constexpr float kDoubleClickSeconds = 0.3f;

bool Eligible(const Component& c) {
  if (c.isBeingDestroyed()) return false;
  if (const auto* b = dynamic_cast<const Behaviour*>(&c)) return b->isActiveAndEnabled();
  return c.gameObject()->activeInHierarchy();
}

template <class Handler>
bool HasHandler(const GameObject& go) {
  for (const auto& c : go.components()) {
    if (dynamic_cast<Handler*>(c.get()) && Eligible(*c)) return true;
  }
  return false;
}

// Sends to every eligible handler on the object; handlers may destroy anything meanwhile.
template <class Handler, class Call>
bool Execute(GameObject* target, PointerEventData& data, Call call) {
  if (!target) return false;
  // Gathered before the first call, since a handler may change the component list being walked.
  // Eligibility is asked again before each call, because an earlier handler may have disabled a
  // later one.
  std::vector<Ref<Component>> handlers;
  for (const auto& c : target->components()) {
    if (dynamic_cast<Handler*>(c.get()) && Eligible(*c)) handlers.emplace_back(c.get());
  }
  for (const auto& ref : handlers) {
    Component* c = ref.get();
    if (c && Eligible(*c)) call(*dynamic_cast<Handler*>(c), data);
  }
  // True when handlers were found, even if none was still eligible at its turn.
  return !handlers.empty();
}

template <class Handler>
GameObject* GetEventHandler(GameObject* go) {
  for (; go; go = go->parent()) {
    if (HasHandler<Handler>(*go)) return go;
  }
  return nullptr;
}

template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* from, PointerEventData& data, Call call) {
  GameObject* target = GetEventHandler<Handler>(from);
  Execute<Handler>(target, data, call);
  return target;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* go) {
  for (; go; go = go->parent()) {
    if (go == ancestor) return true;
  }
  return false;
}

// Climbs from a to the first object that is b or lies above b; if b is a child of a, that is a
// itself. Null when either is null or they share no ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
  for (GameObject* t = a; t; t = t->parent()) {
    if (IsAncestorOrSelf(t, b)) return t;
  }
  return nullptr;
}

void SendExit(GameObject* go, PointerEventData& data) {
  Execute<IPointerExitHandler>(go, data, [](IPointerExitHandler& h, PointerEventData& d) { h.OnPointerExit(d); });
}

void SendEnter(GameObject* go, PointerEventData& data) {
  Execute<IPointerEnterHandler>(go, data, [](IPointerEnterHandler& h, PointerEventData& d) { h.OnPointerEnter(d); });
}

RaycastResult ResultOf(const DrawnGraphic& hit, Vector2 screenPosition) {
  RaycastResult r;
  r.gameObject = hit.graphic->gameObject();
  r.graphic = hit.graphic;
  r.canvas = hit.canvas;
  r.sortingOrder = hit.sortingOrder;
  r.depth = hit.depth;
  r.screenPosition = screenPosition;
  return r;
}

void SendUp(GameObject* go, PointerEventData& data) {
  Execute<IPointerUpHandler>(go, data, [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); });
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
  world.AddHook(frame_order::kUiEvents, [this] { Process(); });
  // Room for the graphics of a level's screens, so that a popup's first raycast grows nothing.
  drawn_.reserve(kReservedGraphics);
}

EventSystem& EventSystem::current() { return World::current()->System<EventSystem>(); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  for (const auto& [id, data] : pointers_) {
    if ((pointerId == -1 || id == pointerId) && data.pointerEnter) return true;
  }
  return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
  results.clear();
  Raycast(eventData, [&](const DrawnGraphic& hit) {
    results.push_back(ResultOf(hit, eventData.position));
    return true;
  });
}

template <class OnHit>
void EventSystem::Raycast(const PointerEventData& eventData, OnHit onHit) const {
  CanvasSystem* canvases = world_.FindSystem<CanvasSystem>();
  if (!canvases) return;
  std::vector<DrawnGraphic> nested;
  // While a filter runs, the outer raycast is still walking drawn_, so refilling it from a nested
  // call would break that walk.
  std::vector<DrawnGraphic>& drawn = raycasting_ ? nested : drawn_;
  const bool outer = !raycasting_;
  raycasting_ = true;
  canvases->GraphicsInDrawOrder(drawn);
  // Backwards, because what is drawn last lies on top.
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    if (!it->canvas->receivesPointer || !it->graphic->Raycast(eventData.position, nullptr)) continue;
    if (!onHit(*it)) break;
  }
  if (outer) raycasting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) const {
  PointerEventData data;
  data.position = screenPosition;
  std::vector<RaycastResult> results;
  RaycastAll(data, results);
  return results;
}

void EventSystem::UpdateRaycast(PointerEventData& data) const {
  // With no hit this stays empty, which clears the pointer's previous hit.
  RaycastResult top;
  Raycast(data, [&](const DrawnGraphic& hit) {
    top = ResultOf(hit, data.position);
    return false;  // the topmost is enough
  });
  data.pointerCurrentRaycast = top;
}

void EventSystem::Process() {
  if (!enabled) {
    while (!pointers_.empty()) DropPointer(pointers_.begin()->first);
    return;
  }
  const InputState& input = world_.input();
  fingers_.clear();
  for (const Touch& t : input.touches()) {
    fingers_.push_back(t.fingerId);
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    ProcessTouch(t.fingerId, t.position, t.phase == TouchPhase::Began, released, t.phase == TouchPhase::Canceled);
  }
  // Fingers that vanished without a release (a World whose input was reset, say).
  stale_.clear();
  // Ids are collected first because DropPointer erases from pointers_, which would invalidate this
  // loop's iterator. The mouse is exempt, as it is never among the fingers; it is dropped further
  // down once inactive.
  for (const auto& [id, data] : pointers_) {
    if (id != kMousePointerId && std::find(fingers_.begin(), fingers_.end(), id) == fingers_.end()) stale_.push_back(id);
  }
  for (int id : stale_) DropPointer(id);

  if (input.touchCount() > 0) return;  // touches also drive the simulated mouse: not twice
  bool mouseActive = input.mousePresent || input.GetMouseButton(0) || input.GetMouseButtonDown(0) ||
                     input.GetMouseButtonUp(0);
  if (mouseActive) {
    ProcessMouse();
  } else if (pointers_.count(kMousePointerId)) {
    DropPointer(kMousePointerId);
  }
}

void EventSystem::ProcessTouch(int fingerId, Vector2 position, bool pressed, bool released, bool canceled) {
  auto [it, created] = pointers_.try_emplace(fingerId);
  PointerEventData& data = it->second;
  data.pointerId = fingerId;
  data.button = PointerButton::Left;
  // A new or newly pressed finger starts with a zero delta, so a jump from its last known place
  // does not count as movement.
  if (created || pressed) data.position = position;
  data.delta = position - data.position;
  data.position = position;
  UpdateRaycast(data);
  ProcessPress(data, pressed, released, canceled, true);
  if (released) {
    // data refers into this entry, so it must not be used after the erase.
    pointers_.erase(fingerId);
  } else {
    ProcessMove(data);
    ProcessDrag(data);
  }
}

void EventSystem::ProcessMouse() {
  const InputState& input = world_.input();
  auto [it, created] = pointers_.try_emplace(kMousePointerId);
  PointerEventData& data = it->second;
  data.pointerId = kMousePointerId;
  data.button = PointerButton::Left;
  Vector2 position = input.mousePosition();
  if (created) data.position = position;
  data.delta = position - data.position;
  data.position = position;
  UpdateRaycast(data);
  ProcessPress(data, input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), false, false);
  // Unlike a lifted finger, the mouse stays tracked after a release and goes on hovering.
  // ProcessDrag then does nothing, as the release has cleared pointerDrag.
  ProcessMove(data);
  ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool canceled, bool isTouch) {
  GameObject* over = data.pointerCurrentRaycast.gameObject.get();
  if (pressed) {
    data.eligibleForClick = true;
    // A zero delta makes IsPointerMoving false, so ProcessDrag does not begin a drag in the frame
    // of the press.
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Enter comes before down, also for a pointer that was not hovering yet.
    if (data.pointerEnter.get() != over) HandleEnterExit(data, over);
    // Read again, since an enter handler may have destroyed the object; the reference then gives
    // null.
    over = data.pointerCurrentRaycast.gameObject.get();

    GameObject* newPressed = ExecuteHierarchy<IPointerDownHandler>(
        over, data, [](IPointerDownHandler& h, PointerEventData& d) { h.OnPointerDown(d); });
    // When nothing takes the down, the nearest click handler counts as pressed. The release
    // compares it with the click handler found then, so an object with no down handler can still
    // be clicked.
    if (!newPressed) newPressed = GetEventHandler<IPointerClickHandler>(over);
    float now = Time::unscaledTime();
    // Measured from press to press: presses on one object at 5.0 s and 5.2 s count 1 and 2, and
    // one at 5.6 s starts again at 1, because 0.4 is over the limit.
    if (newPressed && newPressed == data.lastPress.get() && now - data.clickTime < kDoubleClickSeconds) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.pointerPress = newPressed;
    data.rawPointerPress = over;
    data.clickTime = now;
    // This may be another object than pointerPress, such as a scrolling parent of a button.
    // ProcessDrag then ends the press once the drag starts.
    data.pointerDrag = GetEventHandler<IDragHandler>(over);
    Execute<IInitializePotentialDragHandler>(data.pointerDrag.get(), data,
        [](IInitializePotentialDragHandler& h, PointerEventData& d) { h.OnInitializePotentialDrag(d); });
  }
  if (released) {
    over = data.pointerCurrentRaycast.gameObject.get();
    // Up goes to the object that took the press, wherever the pointer is now, and also for a
    // cancelled touch.
    SendUp(data.pointerPress.get(), data);
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
    GameObject* pressedObject = data.pointerPress.get();
    // Press and release must lead to the same object. Pressing a button and letting go beside it
    // sends the up but no click.
    if (pressedObject && pressedObject == clickHandler && data.eligibleForClick && !canceled) {
      Execute<IPointerClickHandler>(pressedObject, data, [](IPointerClickHandler& h, PointerEventData& d) { h.OnPointerClick(d); });
    } else if (data.pointerDrag && data.dragging && !canceled) {
      // Sent before pointerDrag is cleared, so the drop handler can still read what is being
      // dragged.
      ExecuteHierarchy<IDropHandler>(over, data, [](IDropHandler& h, PointerEventData& d) { h.OnDrop(d); });
    }
    data.eligibleForClick = false;
    // Null if the press turned into a drag of another object, so the next press counts from 1.
    data.lastPress = data.pointerPress;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // Sent for a cancelled touch too, so that a drag that has begun is also ended.
    if (data.pointerDrag && data.dragging) {
      Execute<IEndDragHandler>(data.pointerDrag.get(), data, [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); });
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (isTouch) {
      // A lifted finger hovers nothing.
      HandleEnterExit(data, nullptr);
    } else if (data.pointerCurrentRaycast.gameObject.get() != data.pointerEnter.get()) {
      // Leaving everything first gives shared parents an exit and a new enter as well, whereas a
      // plain move leaves them alone.
      HandleEnterExit(data, nullptr);
      HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.get());
    }
  }
}

void EventSystem::ProcessMove(PointerEventData& data) { HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.get()); }

void EventSystem::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  if (!data.dragging) {
    // Squared lengths are compared, so no root is needed. At 10 pixels the limit is 100: a move of
    // (6, 7) gives 85 and waits, (6, 8) gives 100 and begins the drag.
    float threshold = pixelDragThreshold * pixelDragThreshold;
    if (data.useDragThreshold && (data.pressPosition - data.position).sqrMagnitude() < threshold) return;
    Execute<IBeginDragHandler>(data.pointerDrag.get(), data, [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); });
    data.dragging = true;
  }
  // On later frames of such a drag pointerPress is already null, and Execute ignores a null
  // target.
  if (data.pointerPress.get() != data.pointerDrag.get()) {
    // The press became a drag of something else: it is over, without a click.
    SendUp(data.pointerPress.get(), data);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  Execute<IDragHandler>(data.pointerDrag.get(), data, [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); });
}

// Moves the hover from data.pointerEnter to newEnter. Exits run from the old object upward, then
// enters from the new one upward, both stopping below the nearest shared ancestor, which gets
// neither. With children A and B of one parent, going from A to B sends an exit to A and an enter
// to B. A null newEnter sends an exit to everything in hovered.
void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
  // The lists walked are kept between calls; a call reached from a handler uses its own.
  std::vector<Ref<GameObject>> ownExits, ownChain;
  const bool nested = enterExiting_;
  std::vector<Ref<GameObject>>& exits = nested ? ownExits : exits_;
  std::vector<Ref<GameObject>>& chain = nested ? ownChain : chain_;
  // Restores the flag on each return path, the early ones included.
  struct Busy {
    bool& flag;
    bool was;
    ~Busy() { flag = was; }
  } busy{enterExiting_, nested};
  enterExiting_ = true;

  GameObject* oldEnter = data.pointerEnter.get();
  if (!newEnter || !oldEnter) {
    exits.clear();
    // Swapped out before sending, so hovered is already empty when the exit handlers run and a
    // nested call does not repeat these exits.
    exits.swap(data.hovered);
    for (auto& ref : exits) SendExit(ref.get(), data);
    exits.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (oldEnter == newEnter) return;
  // Null when either end is null, in which case the walk below goes up to the root.
  GameObject* common = CommonRoot(oldEnter, newEnter);
  if (oldEnter) {
    chain.clear();
    // The chain is fixed before anything is sent, because a handler may move or destroy objects
    // and so change what parent() returns.
    for (GameObject* t = oldEnter; t && t != common; t = t->parent()) chain.emplace_back(t);
    for (auto& ref : chain) {
      SendExit(ref.get(), data);
      std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return !h || h == ref; });
    }
  }
  // Set between the two walks: exit handlers still read the old object here, enter handlers the
  // new one.
  data.pointerEnter = newEnter;
  chain.clear();
  for (GameObject* t = newEnter; t && t != common; t = t->parent()) chain.emplace_back(t);
  for (auto& ref : chain) {
    if (!ref) continue;
    SendEnter(ref.get(), data);
    data.hovered.push_back(ref);
  }
  chain.clear();
}

void EventSystem::DropPointer(int pointerId) {
  auto it = pointers_.find(pointerId);
  if (it == pointers_.end()) return;
  // The exits come before the erase, as HandleEnterExit works on the entry itself.
  HandleEnterExit(it->second, nullptr);
  pointers_.erase(pointerId);
}

}  // namespace engine
