#pragma once
#include <cstdint>

#include "engine/core/event/event.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/core/object/behaviour.h"
#include "engine/core/object/ref.h"
#include "engine/ui/events/event_handlers.h"

namespace engine {

class RectTransform;

// A view onto content larger than itself: dragging moves the content, which keeps coasting
// (inertia) and, when Elastic, springs back inside the view; Clamped never leaves it. The content
// is expected to be a direct child of the viewport (the scroll rect's own rectangle when no
// viewport is given).
//
// Normalized positions run 0..1 over the scrollable range: horizontal 0 shows the content's
// left edge, 1 its right edge; vertical 0 its bottom, 1 its top. Content no larger than the view
// reads 0 (or 1 when it sticks out past the view's lower edge). Setting a position moves the
// content at once and stops its movement on that axis; values outside 0..1 scroll past the
// edges. onValueChanged reports the normalized position after the frame's movement, once a frame
// when the content or the view moved or resized.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the spring takes, roughly
  bool inertia = true;
  float decelerationRate = 0.135f;  // fraction of the speed left after one second
  Event<Vector2> onValueChanged;

  // Content speed in canvas units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  RectTransform* viewRect() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Box {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    friend bool operator==(const Box& a, const Box& b) { return a.min == b.min && a.max == b.max; }
  };
  struct Measure {
    Box view, content;
  };
  // The view and content rectangles in the view's space; content smaller than the view is
  // taken as view-sized, placed by its pivot.
  bool Measured(Measure& out) const;
  float NormalizedOnAxis(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  Vector2 CalculateOffset(const Measure& m, Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  void RememberFrame();
  // What a frame at rest depends on: the two rectangles, their sizes and world poses, and the
  // settings that bound the content.
  struct Pose {
    const RectTransform* content = nullptr;
    const RectTransform* view = nullptr;
    uint64_t contentVersion = 0, viewVersion = 0;
    Rect contentRect, viewRect;
    MovementType movementType = MovementType::Elastic;
    bool horizontal = true, vertical = true;
    bool operator==(const Pose&) const = default;
  };
  Pose CurrentPose() const;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  Box prevView_, prevContent_;
  // Set when the last frame left the content at rest inside its bounds: while its pose stays
  // the same the next frames have nothing to do.
  bool resting_ = false;
  Pose restingPose_;
};

}  // namespace engine
