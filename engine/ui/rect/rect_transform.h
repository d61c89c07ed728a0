#pragma once
#include <cstdint>

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object/ref.h"
#include "engine/core/object/transform.h"

namespace engine {

class GameObject;

// The transform of a UI object: a rectangle placed relative to its parent's rectangle.
//
// anchorMin / anchorMax are fractions of the parent rectangle. Where they coincide the rectangle
// keeps its size (sizeDelta) and follows that anchor point; where they differ its edges stretch
// with the parent, sizeDelta being what is added to the anchored span. pivot is the fraction of
// this rectangle that the transform's local position places, and anchoredPosition is the pivot's
// offset from the anchor reference point: the point of the anchor area at the pivot's fractions.
//
// localPosition stays in sync: it is always the pivot's position in the parent's space. Resizing
// a parent moves its children so that their anchored positions hold. Writing localPosition (or
// position) directly is honoured: the anchored position is derived from it at the next access.
// The parent rectangle is the parent's RectTransform; an object whose parent is none or a plain
// Transform sees a zero-sized parent rectangle at the parent's origin.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() { MarkRect(); }
  RectTransform(const RectTransform& other) = default;  // the base copy keeps the mark

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 value);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 value);

  // The rectangle in this object's own space: the pivot is at the origin. Kept once worked out;
  // worked out again after a change of this rectangle's anchors, pivot or size, of its parent or
  // of the parent's rectangle.
  Rect rect() const;
  // The parent rectangle in the parent's space (zero-sized when the parent has none).
  Rect parentRect() const;
  // Gives the rectangle `size` along `axis`, whatever its anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one parent edge, `inset` from it, `size` long.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in world space: bottom-left, top-left, top-right, bottom-right. Under a screen-space
  // canvas world space is screen pixels.
  void GetWorldCorners(Vector3 corners[4]) const;
  void GetLocalCorners(Vector3 corners[4]) const;

  // Brings this rectangle and its ancestors' local positions up to date with their anchors (after
  // reparenting, say); the UI does it before every use, so callers rarely need to.
  void ForceUpdateRectTransforms() const;

  // Notes a change the layout has to see (this rectangle's size, a label's text, a layout
  // element's sizes) on this rectangle and every one above it, so that the UI refreshes the
  // canvas holding it (see CanvasSystem). The rectangle's own setters do it when a value changes.
  void NoteLayoutChange();
  // The refresh epoch of the latest change noted here or below.
  uint64_t changedAt() const { return changedAt_; }

 private:
  friend class CanvasSystem;
  // Adopts an outside write of localPosition, or rewrites localPosition from the anchored position
  // after the parent or the anchor reference changed.
  void Sync() const;
  void SyncAncestorsAndSelf() const;
  void WriteLocalPosition(Vector2 reference) const;
  // Children's anchor reference points move with this rectangle.
  void PropagateToChildren() const;
  Vector2 AnchorReference() const;
  // This rectangle's own values were written: its kept rect is worked out again at the next
  // read, and a real change is noted for the layout.
  struct Inputs {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta;
    bool operator==(const Inputs&) const = default;
  };
  Inputs inputs() const { return {anchorMin_, anchorMax_, pivot_, sizeDelta_}; }
  void RectInputsChanged(const Inputs& before) {
    rectClean_ = false;
    if (!(inputs() == before)) NoteLayoutChange();
  }

  uint64_t changedAt_ = 0;  // the World's layout epoch of the latest change noted here or below

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // The anchored position, the localPosition it was last written as and the parent and anchor
  // reference it was measured against. A localPosition that no longer matches was written from
  // outside and wins.
  mutable Vector2 anchoredPosition_;
  mutable Vector2 syncedLocal_;
  mutable Vector2 syncedReference_;
  mutable Ref<Transform> syncedParent_;
  mutable bool synced_ = false;
  // The kept rect and the parent size it was measured against: the rect depends on nothing
  // else but this rectangle's own values, so a read checks the parent's (kept) size only.
  mutable Rect rect_;
  mutable Vector2 rectParentSize_;
  mutable bool rectClean_ = false;
};

// The object's RectTransform, added (keeping its local pose) when it has a plain Transform.
RectTransform* EnsureRectTransform(GameObject* object);

// The transform as a RectTransform, or none: the same answer as a dynamic_cast, without its cost.
inline RectTransform* AsRect(Transform* t) { return t && t->isRect() ? static_cast<RectTransform*>(t) : nullptr; }
inline const RectTransform* AsRect(const Transform* t) {
  return t && t->isRect() ? static_cast<const RectTransform*>(t) : nullptr;
}

}  // namespace engine
