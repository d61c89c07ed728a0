/*
 * Keeps a value inside a range and turns it into anchors for the fill and handle, and pointer
 * positions back into a value. Writes go through Set, which clamps, stores, redraws and then
 * notifies; a drag reaches it by way of SetNormalizedValue. Changes to the range or rounding pass
 * the present value through it again.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/mathf.h"
#include "engine/core/object/game_object.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect/rect_transform.h"
#include "engine/ui/rect/rect_transform_utility.h"

namespace engine {

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

float Slider::Clamp(float value) const {
  // NaN would pass through the clamp and, being unequal to itself, count as a change on every
  // write.
  if (std::isnan(value)) value = minValue_;
  float lo = std::min(minValue_, maxValue_);
  float hi = std::max(minValue_, maxValue_);
  float v = std::clamp(value, lo, hi);
  if (wholeNumbers_) {
    // In a range of 0 to 2.6, the value 2.6 rounds to 3 and is then brought back to 2.
    v = Mathf::Round(v);
    // Rounding may leave the range; stay on a whole number inside it when there is one.
    if (std::ceil(lo) <= std::floor(hi)) v = std::clamp(v, std::ceil(lo), std::floor(hi));
  }
  return v;
}

void Slider::Set(float value, bool notify) {
  float v = Clamp(value);
  if (v == value_) return;
  value_ = v;
  // Drawn before the event, so listeners find the value and the visuals in agreement.
  UpdateVisuals();
  if (notify) onValueChanged.Raise(value_);
}

void Slider::SetMinValue(float value) {
  if (value == minValue_) return;
  minValue_ = value;
  Set(value_, true);
  // Set returns early when the value itself stays, yet its share of the range moves: 5 is half of
  // 0 to 10 but a quarter of 0 to 20.
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (value == maxValue_) return;
  maxValue_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
  if (value == wholeNumbers_) return;
  wholeNumbers_ = value;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (minValue_ == maxValue_) return 0.0f;
  return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue_, maxValue_, value)); }

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int a = axis();
  if (RectTransform* fill = fillRect.get()) {
    Image* image = fill->gameObject()->GetComponent<Image>();
    if (image && image->type == Image::Type::Filled) {
      image->SetFillAmount(n);
    } else {
      Vector2 min = Vector2::zero();
      Vector2 max = Vector2::one();
      if (reversed()) {
        // Reversed, the fill grows from the far end: 0.3 spans the anchors 0.7 to 1.
        min[a] = 1.0f - n;
      } else {
        max[a] = n;
      }
      fill->SetAnchors(min, max);
    }
  }
  if (RectTransform* handle = handleRect.get()) {
    // Starts from the handle's own anchors, so those across the slider's axis are kept.
    Vector2 min = handle->anchorMin();
    Vector2 max = handle->anchorMax();
    min[a] = max[a] = reversed() ? 1.0f - n : n;
    handle->SetAnchors(min, max);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // Measured along the area the handle (or else the fill) moves in, or the slider itself.
  const RectTransform* area = nullptr;
  if (RectTransform* h = handleRect.get()) area = AsRect(h->parent());
  if (!area) {
    if (RectTransform* f = fillRect.get()) area = AsRect(f->parent());
  }
  if (!area) area = rectTransform();
  if (!area) return;
  Rect r = area->rect();
  int a = axis();
  if (r.size()[a] <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, nullptr, local)) return;
  // Local coordinates count from the pivot, hence the subtraction: in an area from -50 to 150, a
  // pointer at 0 gives 50 / 200 = 0.25, or 0.75 reversed.
  float t = Mathf::Clamp01((local[a] - r.position()[a]) / r.size()[a]);
  SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (eventData.button == PointerButton::Left && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable() {
  // Settles the value without raising onValueChanged.
  value_ = Clamp(value_);
  UpdateVisuals();
}

}  // namespace engine
