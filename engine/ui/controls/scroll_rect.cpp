/*
 * Moves a content rectangle under a view by dragging, coasting and springing back, and converts
 * its place to and from normalized positions. Measured puts both boxes in the view's space, and
 * CalculateOffset turns them into the correction that brings the content back in bounds. Drag
 * events place the content at once; LateUpdate then takes a speed from that movement, or after the
 * drag moves the content by it, and raises onValueChanged. The remembered frame must be replaced
 * only after the speed has been worked out from it.
 */
#include "engine/ui/controls/scroll_rect.h"

#include <cmath>

#include "engine/core/api/time.h"
#include "engine/core/math/mathf.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect/rect_transform.h"
#include "engine/ui/rect/rect_transform_utility.h"

namespace engine {

namespace {
// How far an elastic drag actually goes when pulled `overStretch` past the edge.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return overStretch;
  // Grows ever more slowly and stays below viewSize: pulled 100 past the edge of a 200 view, the
  // divisor is 1.275 and the content goes about 43.
  return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretch);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return AsRect(transform());
}

bool ScrollRect::Measured(Measure& out) const {
  RectTransform* view = viewRect();
  RectTransform* c = content.get();
  if (!view || !c) return false;
  Rect vr = view->rect();
  out.view = {vr.min(), vr.max()};
  // All four corners are taken into the view's space, so a rotated or scaled content is measured
  // by the box around it.
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  Vector2 min{Mathf::Infinity, Mathf::Infinity};
  Vector2 max{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
  for (const Vector3& corner : corners) {
    Vector2 p(view->InverseTransformPoint(corner));
    min = Vector2::Min(min, p);
    max = Vector2::Max(max, p);
  }
  Vector2 size = max - min;
  Vector2 centre = (min + max) * 0.5f;
  Vector2 excess = out.view.size() - size;
  Vector2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (excess[axis] > 0) {
      // Widens the box around the pivot: content 60 wide in a view of 100 with pivot 0 has its
      // centre moved by 20, which keeps the left edge where it was and adds the 40 on the right.
      centre[axis] -= excess[axis] * (pivot[axis] - 0.5f);
      size[axis] = out.view.size()[axis];
    }
  }
  out.content = {centre - size * 0.5f, centre + size * 0.5f};
  return true;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  Measure m;
  if (!Measured(m)) return 0;
  float contentSize = m.content.size()[axis];
  float viewSize = m.view.size()[axis];
  if (contentSize <= viewSize || Mathf::Approximately(contentSize, viewSize)) {
    // Nothing to scroll, so the division below would be by zero or nearly so; only the side the
    // content sticks out on is told.
    return m.view.min[axis] > m.content.min[axis] ? 1.0f : 0.0f;
  }
  // With the view at 0 to 100 and the content at -50 to 250, this is 50 / 200 = 0.25.
  return (m.view.min[axis] - m.content.min[axis]) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }

void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  Measure m;
  if (!Measured(m)) return;
  RectTransform* c = content.get();
  float hidden = m.content.size()[axis] - m.view.size()[axis];
  float contentMin = m.view.min[axis] - value * hidden;
  Vector3 local = c->localPosition();
  // Shifts the local position by the distance the content's lower edge has to travel, which holds
  // while the content's parent shares the view's space.
  float target = local[axis] + contentMin - m.content.min[axis];
  if (std::fabs(local[axis] - target) > 0.01f) {
    local[axis] = target;
    c->SetLocalPosition(local);
    velocity_[axis] = 0;
  }
}

// Returns how far the content, once moved by delta, must still move to be in bounds; zero means it
// is. With the view at 0 to 100 and the content at 20 to 320, x is -20. The edge tested first wins
// when both are off.
Vector2 ScrollRect::CalculateOffset(const Measure& m, Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 min = m.content.min + delta;
  Vector2 max = m.content.max + delta;
  if (horizontal) {
    float maxOffset = m.view.max.x - max.x;
    float minOffset = m.view.min.x - min.x;
    // Content too small to fill the view sticks to the left, and to the top.
    if (minOffset < -0.001f) {
      offset.x = minOffset;
    } else if (maxOffset > 0.001f) {
      offset.x = maxOffset;
    }
  }
  if (vertical) {
    float maxOffset = m.view.max.y - max.y;
    float minOffset = m.view.min.y - min.y;
    if (maxOffset > 0.001f) {
      offset.y = maxOffset;
    } else if (minOffset < -0.001f) {
      offset.y = minOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  // An axis that is switched off keeps its present coordinate, whatever the caller worked out for
  // it.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) c->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  // Pressing stops a coasting content even if no drag follows.
  if (eventData.button == PointerButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !content) return;
  pointerStartLocalCursor_ = {};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, nullptr,
                                                           pointerStartLocalCursor_);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerButton::Left || !content) return;
  Vector2 cursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, nullptr, cursor)) return;
  Measure m;
  if (!Measured(m)) return;
  // Worked out from where the drag began and not from the last event, so the rubber reduction does
  // not build up from one event to the next.
  Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
  // The measure shows the content where it is now, so the delta is the step from there to the
  // wanted position.
  Vector2 offset = CalculateOffset(m, position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has just put the content on the edge; taking away the smaller rubber distance
      // leaves it partly outside, on the side it was pulled to.
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], m.view.size()[axis]);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::Awake() { EnsureRectTransform(gameObject()); }

// Gives the first LateUpdate a frame to compare with, so that enabling alone does not count as
// movement.
void ScrollRect::OnEnable() { RememberFrame(); }

void ScrollRect::OnDisable() {
  resting_ = false;
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::RememberFrame() {
  Measure m;
  if (!Measured(m)) return;
  prevView_ = m.view;
  prevContent_ = m.content;
  prevPosition_ = content->anchoredPosition();
}

// Both rectangles must exist: callers check the content and viewRect() first.
ScrollRect::Pose ScrollRect::CurrentPose() const {
  const RectTransform* c = content.get();
  const RectTransform* view = viewRect();
  // Reading the positions works the world values out, so that the next change moves the
  // versions on.
  c->position();
  view->position();
  return {c, view, c->worldVersion(), view->worldVersion(), c->rect(), view->rect(), movementType, horizontal, vertical};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  // A settled content is skipped until its pose, the settings, a drag or a speed set from outside
  // changes something.
  if (resting_ && c && viewRect() && !dragging_ && velocity_ == Vector2::zero() && CurrentPose() == restingPose_) return;
  resting_ = false;
  Measure m;
  if (!c || !Measured(m)) return;
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset(m, {});
  // A frame without time moves nothing and must not reach the division by dt below.
  if (dt > 0) {
    if (!dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
      Vector2 position = c->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
          float speed = velocity_[axis];
          position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity,
                                             Mathf::Infinity, dt);
          velocity_[axis] = std::fabs(speed) < 1 ? 0 : speed;
        } else if (inertia) {
          // Raising the rate to dt makes the slowdown independent of the frame rate: at 0.135, two
          // steps of half a second leave the same 0.135 as one of a second.
          velocity_[axis] *= Mathf::Pow(decelerationRate, dt);
          if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
          position[axis] += velocity_[axis] * dt;
        } else {
          velocity_[axis] = 0;
        }
      }
      // Coasting may have crossed the edge in this step, so the new position is corrected before
      // it is written.
      if (movementType == MovementType::Clamped) position += CalculateOffset(m, position - c->anchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
      // Blends towards the latest speed, so one uneven frame before release does not decide the
      // whole coast.
      velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
  }
  Measure now;
  Measured(now);
  if (!(now.view == prevView_) || !(now.content == prevContent_) || c->anchoredPosition() != prevPosition_) {
    // Remembered before the event, so content moved by a listener differs from this frame and is
    // reported in the next.
    RememberFrame();
    onValueChanged.Raise(normalizedPosition());
  }
  // Checked after the event because a listener may have swapped the content or set it moving.
  if (content.get() == c && c && viewRect() && !dragging_ && velocity_ == Vector2::zero() &&
      CalculateOffset(now, {}) == Vector2::zero()) {
    resting_ = true;
    restingPose_ = CurrentPose();
  }
}

}  // namespace engine
