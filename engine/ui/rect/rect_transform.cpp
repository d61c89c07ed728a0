/*
 * Works out a rectangle from its anchors, pivot, size and parent, and keeps the transform's local
 * position and the anchored position in agreement. Reads go through Sync, which either adopts a
 * local position written from outside or rewrites it when the anchor reference moved. Setters that
 * change the rectangle share one order: snapshot the inputs, sync, write the fields, drop the kept
 * rect, write the local position, then update the children. Size changes also climb the ancestors
 * through NoteLayoutChange.
 */
#include "engine/ui/rect/rect_transform.h"

#include "engine/core/object/game_object.h"
#include "engine/core/world/world.h"

namespace engine {

namespace {
// Each axis has its own fraction, and nothing is clamped, so a pivot outside 0 to 1 extrapolates.
Vector2 Lerp2(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

Rect RectTransform::parentRect() const {
  const auto* p = AsRect(parent());
  return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
  const RectTransform* p = AsRect(parent());
  // Reading the parent's rect climbs to the topmost rectangle of the chain, so a resized ancestor
  // is noticed here without having to invalidate its descendants.
  const Vector2 parentSize = p ? p->rect().size() : Vector2{};
  if (rectClean_ && parentSize.x == rectParentSize_.x && parentSize.y == rectParentSize_.y) return rect_;
  // Under a parent 400 wide, anchors 0.25 and 0.75 with sizeDelta 20 give 200 + 20 = 220; with
  // pivot 0.5 the rect then starts at x = -110.
  const Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, parentSize) + sizeDelta_;
  rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  rectParentSize_ = parentSize;
  rectClean_ = true;
  return rect_;
}

Vector2 RectTransform::AnchorReference() const {
  Rect pr = parentRect();
  // For a parent rect from -200 to 200, anchors 0 and 0.5 with pivot 0.5 meet at fraction 0.25, so
  // the reference is -200 + 100 = -100.
  return pr.min() + Vector2::Scale(Lerp2(anchorMin_, anchorMax_, pivot_), pr.size());
}

void RectTransform::Sync() const {
  Transform* p = parent();
  Vector2 local(localPosition());
  Vector2 reference = AnchorReference();
  // Exact comparisons on purpose: syncedLocal_ is the value this class wrote. As last synced
  // (the common case: the UI syncs before every use), there is nothing to write.
  if (synced_ && local.x == syncedLocal_.x && local.y == syncedLocal_.y && reference.x == syncedReference_.x &&
      reference.y == syncedReference_.y && syncedParent_.get() == p) {
    return;
  }
  if (!synced_ || local.x != syncedLocal_.x || local.y != syncedLocal_.y) {
    // Written from outside. Under the same parent the write was made against the reference
    // measured last (the parent may have changed size since); under a new parent, against it.
    bool sameParent = synced_ && syncedParent_.get() == p;
    // If the reference moved from 100 to 150 and the local position was set to 130 meanwhile, the
    // anchored position becomes 30 and the write below puts the local position at 180.
    anchoredPosition_ = local - (sameParent ? syncedReference_ : reference);
  }
  syncedParent_ = p;
  WriteLocalPosition(reference);
}

void RectTransform::WriteLocalPosition(Vector2 reference) const {
  Vector3 local = localPosition();
  Vector2 target = reference + anchoredPosition_;
  if (target.x != local.x || target.y != local.y) {
    // Const readers reach this through Sync, hence the cast. The z written from outside is kept,
    // since anchors only govern x and y.
    const_cast<RectTransform*>(this)->SetLocalPosition({target.x, target.y, local.z});
  }
  // Read back rather than copied from target, so that the exact comparison in Sync matches what
  // the transform really holds.
  syncedLocal_ = Vector2(localPosition());
  syncedReference_ = reference;
  synced_ = true;
}

void RectTransform::SyncAncestorsAndSelf() const {
  if (const auto* p = AsRect(parent())) p->SyncAncestorsAndSelf();
  Sync();
}

void RectTransform::PropagateToChildren() const {
  GameObject* go = gameObject();
  if (!go) return;
  for (const auto& child : go->children()) {
    if (child->isBeingDestroyed()) continue;
    if (const auto* rt = AsRect(child->transform())) {
      rt->Sync();
      // A stretched child changes size with this rectangle, which moves the references of its own
      // children in turn.
      rt->PropagateToChildren();
    }
  }
}

void RectTransform::ForceUpdateRectTransforms() const { SyncAncestorsAndSelf(); }

void RectTransform::NoteLayoutChange() {
  const World* world = World::current();
  if (!world) return;  // no World, no canvas refresh to tell
  const uint64_t now = world->layoutEpoch();
  for (Transform* t = this; t; t = t->parent()) {
    RectTransform* rt = AsRect(t);
    if (!rt) continue;  // a plain transform between rectangles: the ones above still hold it
    if (rt->changedAt_ == now) return;  // stamped in this epoch already, and so is all above it
    rt->changedAt_ = now;
  }
}

Vector2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  // Also records the current parent, which WriteLocalPosition does not. A move leaves the rect as
  // it was, so no layout change is noted and the children need no update.
  Sync();
  anchoredPosition_ = value;
  WriteLocalPosition(AnchorReference());
}

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(anchorMin_, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  const Inputs before = inputs();
  // Adopts a pending outside write of the local position first; otherwise WriteLocalPosition below
  // would overwrite it.
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  // Has to come before PropagateToChildren, whose children read this rectangle's rect.
  RectInputsChanged(before);
  WriteLocalPosition(AnchorReference());
  PropagateToChildren();
}

void RectTransform::SetPivot(Vector2 value) {
  const Inputs before = inputs();
  Sync();
  // The anchored position holds, so the rectangle shifts around its pivot: at width 100 with
  // coinciding anchors, going from 0.5 to 0 moves both edges right by 50.
  pivot_ = value;
  RectInputsChanged(before);
  WriteLocalPosition(AnchorReference());
  PropagateToChildren();
}

void RectTransform::SetSizeDelta(Vector2 value) {
  const Inputs before = inputs();
  Sync();
  // Growth spreads around the pivot: from 100 to 140 at pivot 0.5 adds 20 on either side.
  sizeDelta_ = value;
  RectInputsChanged(before);
  WriteLocalPosition(AnchorReference());
  PropagateToChildren();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
  const Inputs before = inputs();
  // offsetMin() syncs, so anchoredPosition_ can be read directly afterwards.
  Vector2 offset = value - offsetMin();
  // Keeps the opposite corner still. With position 10, sizeDelta 100 and pivot 0.5, moving
  // offsetMin from -40 to -60 gives position 0 and sizeDelta 120, and offsetMax stays 60.
  Vector2 ap = anchoredPosition_ + Vector2::Scale(offset, Vector2::one() - pivot_);
  sizeDelta_ -= offset;
  anchoredPosition_ = ap;
  RectInputsChanged(before);
  WriteLocalPosition(AnchorReference());
  PropagateToChildren();
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Inputs before = inputs();
  Vector2 offset = value - offsetMax();
  // The mirror case weighs by the pivot itself: from the same start, offsetMax 60 to 80 gives
  // position 20 and sizeDelta 120, and offsetMin stays -40.
  Vector2 ap = anchoredPosition_ + Vector2::Scale(offset, pivot_);
  sizeDelta_ += offset;
  anchoredPosition_ = ap;
  RectInputsChanged(before);
  WriteLocalPosition(AnchorReference());
  PropagateToChildren();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int i = static_cast<int>(axis);
  Vector2 parentSize = parentRect().size();
  Vector2 delta = sizeDelta_;
  // The anchored span is taken off: size 150 across half of a 400 parent needs a delta of -50.
  delta[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  const Inputs before = inputs();
  Sync();
  anchorMin_[axis] = anchor;
  anchorMax_[axis] = anchor;
  sizeDelta_[axis] = size;
  RectInputsChanged(before);
  // Inset 10, size 40 and pivot 0.5 put the pivot at 30 from a left or bottom edge and at -30 from
  // a right or top one, as offsets point inward there. The other axis is untouched.
  anchoredPosition_[axis] = fromEnd ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  WriteLocalPosition(AnchorReference());
  PropagateToChildren();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  // The matrix below depends on local positions, so they are brought up to date first.
  SyncAncestorsAndSelf();
  GetLocalCorners(corners);
  Matrix4x4 m = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = m.MultiplyPoint3x4(corners[i]);
}

RectTransform* EnsureRectTransform(GameObject* object) {
  if (!object) return nullptr;
  if (auto* rt = AsRect(object->transform())) return rt;
  return object->AddComponent<RectTransform>();
}

}  // namespace engine
