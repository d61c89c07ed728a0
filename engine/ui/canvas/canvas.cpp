/*
 * Works out where a canvas stands among the canvases above it, and from that its scale, its
 * drawing order and, for a root, its rectangle. The walks up go through the CanvasSystem stored in
 * Awake. OnEnable registers the canvas and sizes it at once if it is a root, and OnDisable takes
 * it off the list.
 */
#include "engine/ui/canvas/canvas.h"

#include "engine/core/api/application.h"
#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/canvas/canvas_system.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/rect/rect_transform.h"
#include "engine/ui/rect/rect_transform_utility.h"

namespace engine {

namespace {
// The search starts at the parent, so a canvas on the object itself is not counted. Without a
// system, as before Awake, it scans the components instead.
Canvas* EnabledCanvasAbove(const GameObject* go, const CanvasSystem* system) {
  for (const GameObject* p = go->parent(); p; p = p->parent()) {
    if (system) {
      if (Canvas* c = system->EnabledCanvasOn(*p)) return c;
      continue;
    }
    for (Canvas* c : p->GetComponents<Canvas>()) {
      if (c->isActiveAndEnabled()) return c;
    }
  }
  return nullptr;
}

Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }
}  // namespace

RectTransform* Canvas::rectTransform() const { return AsRect(transform()); }

bool Canvas::isRootCanvas() const { return EnabledCanvasAbove(gameObject(), system_) == nullptr; }

Canvas* Canvas::rootCanvas() const {
  const Canvas* c = this;
  while (Canvas* above = EnabledCanvasAbove(c->gameObject(), system_)) c = above;
  return const_cast<Canvas*>(c);
}

float Canvas::scaleFactor() const { return rootCanvas()->OwnScaleFactor(); }

float Canvas::OwnScaleFactor() const { return ScaleFrom(GetComponent<CanvasScaler>()); }

float Canvas::ScaleFrom(const CanvasScaler* scaler) const {
  if (scaler && scaler->enabled()) return scaler->ScaleFactorFor(ScreenSize());
  // The comparison is also false for NaN, so that reads as 1 too.
  return scaleFactor_ > 0 ? scaleFactor_ : 1.0f;
}

int Canvas::effectiveSortingOrder() const {
  if (overrideSorting) return sortingOrder;
  Canvas* above = EnabledCanvasAbove(gameObject(), system_);
  // Recursion stops at the first overriding canvas or the root: a plain canvas with order 5 under
  // a root with order 2 gets 2.
  return above ? above->effectiveSortingOrder() : sortingOrder;
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screenPoint) const {
  Vector2 local;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, nullptr, local);
  return local;
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return canvasPoint;
  rt->ForceUpdateRectTransforms();
  return RectTransformUtility::WorldToScreenPoint(rt->TransformPoint({canvasPoint.x, canvasPoint.y, 0}));
}

void Canvas::UpdateRootRect() {
  if (isRootCanvas()) SizeAsRoot(GetComponent<CanvasScaler>());
}

// The size is divided by the scale and the transform multiplies it back, so the canvas covers the
// screen exactly. For 1920 x 1080 at scale 2 the size is 960 x 540 and the centre (960, 540).
void Canvas::SizeAsRoot(const CanvasScaler* scaler) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  float scale = ScaleFrom(scaler);
  Vector2 screen = ScreenSize();
  // Only real changes are written: a resize moves every child rectangle.
  if (rt->anchorMin() != Vector2::zero() || rt->anchorMax() != Vector2::zero()) rt->SetAnchors({}, {});
  if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
  if (rt->sizeDelta() != screen / scale) rt->SetSizeDelta(screen / scale);
  Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
  if (rt->localScale() != Vector3{scale, scale, scale}) rt->SetLocalScale({scale, scale, scale});
  if (rt->rotation() != Quaternion::identity()) rt->SetRotation(Quaternion::identity());
  if (rt->position() != centre) rt->SetPosition(centre);
}

void Canvas::Awake() {
  EnsureRectTransform(gameObject());
  system_ = &World::current()->System<CanvasSystem>();
}

void Canvas::OnEnable() {
  World* world = World::current();
  // Registering also makes the system work out the roots again, since canvases below this one may
  // stop being roots.
  world->System<CanvasSystem>().Register(*this);
  world->System<EventSystem>();
  UpdateRootRect();
}

void Canvas::OnDisable() {
  World* world = World::current();
  // The World or its system may be absent here, and then there is no list to leave.
  if (auto* system = world ? world->FindSystem<CanvasSystem>() : nullptr) system->Unregister(*this);
}

}  // namespace engine
