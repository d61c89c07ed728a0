#pragma once
#include <vector>

#include "engine/backend/windowed/vertex_batch.h"

namespace engine {

// A point of a camera-facing strip.
struct RibbonPoint {
  Vector3 position;
  float width = 1;
  Color color = Color::white();
};

// Adds a strip through the points that turns its face to the viewer: towards `eye` (a
// perspective camera's position), or against `viewDirection` when `orthographic`. Texture u runs
// 0..1 along the strip's length, v across it. With loop the last point joins the first.
void AddRibbon(VertexBatch& batch, const std::vector<RibbonPoint>& points, bool loop, Vector3 eye,
               Vector3 viewDirection, bool orthographic, GLuint texture);

}  // namespace engine
