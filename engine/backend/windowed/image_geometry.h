#pragma once
#include <vector>

#include "engine/core/math/rect.h"
#include "engine/core/math/vector2.h"
#include "engine/ui/graphics/image.h"

namespace engine {

// A corner of image geometry: a point of the drawn rectangle and where it falls in the sprite
// (0..1 across it, (0, 0) bottom-left).
struct ImagePoint {
  Vector2 position;
  Vector2 uv;
};

// The triangles (three points each) that show an image's sprite over `drawn`: the whole
// rectangle for simple, sliced and tiled images (sprites carry no borders), the revealed part
// for filled ones: a horizontal or vertical strip from the fill origin, or a pie swept from it
// for the radial methods.
std::vector<ImagePoint> ImageTriangles(const Rect& drawn, Image::Type type, Image::FillMethod method, int fillOrigin,
                                       bool clockwise, float fillAmount);

}  // namespace engine
