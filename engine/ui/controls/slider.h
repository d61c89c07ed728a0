#pragma once
#include "engine/core/event/event.h"
#include "engine/core/object/ref.h"
#include "engine/ui/controls/selectable.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, shown by a fill and a handle, set by code or by pressing
// and dragging along the control while interactable.
//
// The value is clamped into the range (rounded when wholeNumbers) on every write, and again when
// the range or wholeNumbers changes (notifying when that moves it). A range given backwards
// (minValue > maxValue) still clamps between the two, and normalizedValue then runs from
// minValue (0) to maxValue (1); an empty range reads as normalized 0.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  // The fill stretches from the start of its parent to the value (a Filled image's fill amount
  // follows instead); the handle sits at the value. Both are optional.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Event<float> onValueChanged;

  Direction direction() const { return direction_; }
  void SetDirection(Direction direction);
  float minValue() const { return minValue_; }
  void SetMinValue(float value);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);

  float value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  // Places the fill and handle for the current value (done on every change).
  void UpdateVisuals();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnEnable() override;

 private:
  void Set(float value, bool notify);
  float Clamp(float value) const;
  void UpdateDrag(const PointerEventData& eventData);
  int axis() const;
  bool reversed() const;

  Direction direction_ = Direction::LeftToRight;
  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace engine
