/*
 * Derives an image's sizes from its sprite: the native size, and the rectangle drawn when the
 * aspect ratio is kept. Without a sprite the native size is zero and the whole rectangle is used.
 */
#include "engine/ui/graphics/image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect/rect_transform.h"

namespace engine {

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  if (auto* rt = AsRect(transform())) rt->NoteLayoutChange();
}

// NaN is caught first because std::clamp would pass it through.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

Vector2 Image::nativeSize() const {
  if (!sprite_) return {};
  const Canvas* c = canvas();
  float reference = c ? c->referencePixelsPerUnit : 100.0f;
  float spritePpu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 100.0f;
  // A sprite 200 pixels wide at 200 pixels per unit, with a reference of 100, comes out 100 wide.
  return sprite_->size() * (reference / spritePpu);
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!sprite_ || !rt) return;
  rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
  rt->SetSizeDelta(nativeSize());
}

Rect Image::drawnRect() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return {};
  Rect r = rt->rect();
  Vector2 size = sprite_ ? sprite_->size() : Vector2{};
  if (!preserveAspect || size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float spriteRatio = size.x / size.y;
  float rectRatio = r.width / r.height;
  Vector2 pivot = rt->pivot();
  // A 2:1 sprite in a 100 by 100 rectangle becomes 100 by 50, and pivot.y 0.5 adds 25 to y.
  if (spriteRatio > rectRatio) {
    float height = r.width / spriteRatio;
    r.y += (r.height - height) * pivot.y;
    r.height = height;
  } else {
    float width = r.height * spriteRatio;
    r.x += (r.width - width) * pivot.x;
    r.width = width;
  }
  return r;
}

}  // namespace engine
