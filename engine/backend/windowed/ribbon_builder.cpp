/*
 * Builds a strip by widening each point sideways, at right angles to both the strip's direction
 * and the line to the viewer, then joins neighbouring points with quads in the batch.
 */
#include "engine/backend/windowed/ribbon_builder.h"

namespace engine {

void AddRibbon(VertexBatch& batch, const std::vector<RibbonPoint>& input, bool loop, Vector3 eye,
               Vector3 viewDirection, bool orthographic, GLuint texture) {
  std::vector<RibbonPoint> points = input;
  // Closing repeats the first point, so a loop of 3 points becomes 4 points and 3 quads.
  if (loop && points.size() > 2) points.push_back(points.front());
  const size_t n = points.size();
  if (n < 2) return;

  std::vector<float> along(n, 0.0f);
  for (size_t i = 1; i < n; ++i) along[i] = along[i - 1] + Vector3::Distance(points[i - 1].position, points[i].position);
  // When all points coincide, 1 stands in to avoid dividing by zero.
  const float length = along.back() > 0 ? along.back() : 1.0f;

  std::vector<Vector3> left(n), right(n);
  for (size_t i = 0; i < n; ++i) {
    // In a loop the last point is a copy of the first, so both skip over the copy and get the same
    // tangent; the edges meet at the seam.
    const Vector3 prev = points[i > 0 ? i - 1 : (loop && n > 2 ? n - 2 : 0)].position;
    const Vector3 next = points[i + 1 < n ? i + 1 : (loop && n > 2 ? 1 : n - 1)].position;
    Vector3 tangent = (next - prev).normalized();
    const Vector3 toViewer = orthographic ? -viewDirection : (eye - points[i].position).normalized();
    Vector3 side = Vector3::Cross(tangent, toViewer).normalized();
    if (side == Vector3::zero()) side = Vector3::Cross(tangent, Vector3::up()).normalized();
    const Vector3 half = side * (points[i].width * 0.5f);
    left[i] = points[i].position - half;
    right[i] = points[i].position + half;
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    const float u0 = along[i] / length, u1 = along[i + 1] / length;
    batch.AddQuad(BatchVertex::Make(left[i], {u0, 0}, points[i].color),
                  BatchVertex::Make(right[i], {u0, 1}, points[i].color),
                  BatchVertex::Make(right[i + 1], {u1, 1}, points[i + 1].color),
                  BatchVertex::Make(left[i + 1], {u1, 0}, points[i + 1].color), texture);
  }
}

}  // namespace engine
