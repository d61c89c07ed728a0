#pragma once
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/object/behaviour.h"
#include "engine/core/object/graphic_properties.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Something a canvas draws in its object's rectangle, and what the pointer hits.
class Graphic : public Behaviour, public ColorProperty {
 public:
  Color color() const { return color_; }
  Color GetColor() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  // Whether the pointer can hit it (a transparent graphic still catches the pointer).
  bool raycastTarget = true;
  // A fade applied on top of the colour when drawn (a toggle shows or hides its mark with it).
  float rendererAlpha() const { return rendererAlpha_; }
  void SetRendererAlpha(float alpha);

  RectTransform* rectTransform() const;
  // The nearest enabled canvas at or above the object; none outside any canvas.
  Canvas* canvas() const;
  // Whether drawing it puts anything on screen (an image without a sprite does not).
  virtual bool drawsSomething() const { return true; }
  // The colour as drawn: colour, renderer alpha and the canvas groups' alpha combined.
  Color drawnColor() const;

  // A pointer hit: enabled, a raycast target, its rectangle holds the point, and no filter on its
  // object or above (canvas groups, masks) vetoes it. Filters are asked up to the first canvas
  // that overrides sorting; a canvas group that ignores its parents ends the group checks.
  virtual bool Raycast(Vector2 screenPoint, const Camera* camera) const;

  void Awake() override;

 private:
  Color color_ = Color::white();
  float rendererAlpha_ = 1.0f;
};

}  // namespace engine
