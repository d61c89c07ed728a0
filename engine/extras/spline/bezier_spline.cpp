/*
 * Evaluates a chain of cubic curves and measures distance along it. Locate turns a spline t into a
 * segment and a local u, the Local methods compute in object space, and GetPoint and GetTangent
 * carry the result into world space. Distance queries read a table of cumulative lengths that is
 * built on demand. Each change to the points or the loop flag must clear tableValid_, or those
 * queries would answer for the old curve.
 */
#include "engine/extras/spline/bezier_spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/mathf.h"
#include "engine/core/object/transform.h"

namespace engine {

void BezierSpline::SetPoints(std::vector<BezierPoint> points) {
  points_ = std::move(points);
  tableValid_ = false;
}

void BezierSpline::SetPoint(int index, BezierPoint point) {
  points_.at(static_cast<size_t>(index)) = point;
  tableValid_ = false;
}

void BezierSpline::AddPoint(BezierPoint point) {
  points_.push_back(point);
  tableValid_ = false;
}

void BezierSpline::RemovePoint(int index) {
  // The index must name an existing point: erase does no range check, unlike at() in SetPoint.
  points_.erase(points_.begin() + index);
  tableValid_ = false;
}

void BezierSpline::SetLoop(bool loop) {
  loop_ = loop;
  tableValid_ = false;
}

int BezierSpline::segmentCount() const {
  const int n = pointCount();
  if (n < 2) return 0;
  // A loop has one more segment, from the last point back to the first: 4 points give 3 segments
  // open and 4 looped.
  return loop_ ? n : n - 1;
}

float BezierSpline::Wrap(float t) const {
  const float wrapped = loop_ ? Mathf::Repeat(t, 1.0f) : Mathf::Clamp01(t);
  // NaN (also what a loop makes of an infinity) would index past the points: read it as the start.
  return wrapped >= 0.0f ? wrapped : 0.0f;
}

// Needs at least one segment, which callers check first; with none, the index would become -1.
// With 4 segments, t = 0.6 scales to 2.4, giving segment 2 and u = 0.4. On an open spline t = 1
// scales to 4, so the index is held at 3 and u becomes 1, the end of the last segment.
void BezierSpline::Locate(float t, int& segment, float& u) const {
  const int segments = segmentCount();
  const float scaled = Wrap(t) * segments;
  segment = std::min(static_cast<int>(scaled), segments - 1);
  u = scaled - segment;
}

Vector3 BezierSpline::LocalPoint(int segment, float u) const {
  const BezierPoint& a = points_[segment];
  // The modulo brings the closing segment of a loop back to point 0.
  const BezierPoint& b = points_[(segment + 1) % points_.size()];
  const Vector3 p0 = a.position, p1 = a.position + a.outHandle, p2 = b.position + b.inHandle, p3 = b.position;
  const float v = 1.0f - u;
  // The four weights sum to 1; at u = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
  return p0 * (v * v * v) + p1 * (3 * v * v * u) + p2 * (3 * v * u * u) + p3 * (u * u * u);
}

// The derivative is with respect to the segment's own u, not the spline's t; GetTangent does the
// scaling.
Vector3 BezierSpline::LocalDerivative(int segment, float u) const {
  const BezierPoint& a = points_[segment];
  const BezierPoint& b = points_[(segment + 1) % points_.size()];
  const Vector3 p0 = a.position, p1 = a.position + a.outHandle, p2 = b.position + b.inHandle, p3 = b.position;
  const float v = 1.0f - u;
  return (p1 - p0) * (3 * v * v) + (p2 - p1) * (6 * v * u) + (p3 - p2) * (3 * u * u);
}

Vector3 BezierSpline::GetPoint(float t) const {
  if (points_.empty()) return transform()->position();
  if (segmentCount() == 0) return transform()->TransformPoint(points_.front().position);
  int segment;
  float u;
  Locate(t, segment, u);
  return transform()->TransformPoint(LocalPoint(segment, u));
}

Vector3 BezierSpline::GetTangent(float t) const {
  if (segmentCount() == 0) return Vector3::zero();
  int segment;
  float u;
  Locate(t, segment, u);
  // du/dt is the number of segments.
  return transform()->TransformVector(LocalDerivative(segment, u) * static_cast<float>(segmentCount()));
}

void BezierSpline::RebuildTableIfStale() const {
  const Matrix4x4 m = transform()->localToWorldMatrix();
  // Moving the object does not notify the spline, so the matrix is compared on each query. The
  // table holds world lengths, which a change of scale would alter.
  if (tableValid_ && m == tableMatrix_) return;
  tableMatrix_ = m;
  tableValid_ = true;
  // The table starts with a single 0, so back() is valid even when there are no segments.
  arcTable_.assign(1, 0.0f);
  const int segments = segmentCount();
  if (segments == 0) return;
  Vector3 previous = m.MultiplyPoint3x4(LocalPoint(0, 0));
  // Summed in double so that many short chords added to a long total do not pile up rounding
  // error.
  double total = 0;
  for (int s = 0; s < segments; ++s) {
    for (int i = 1; i <= kSamplesPerSegment; ++i) {
      const Vector3 p = m.MultiplyPoint3x4(LocalPoint(s, static_cast<float>(i) / kSamplesPerSegment));
      total += Vector3::Distance(previous, p);
      arcTable_.push_back(static_cast<float>(total));
      previous = p;
    }
  }
}

float BezierSpline::length() const {
  RebuildTableIfStale();
  return arcTable_.back();
}

Vector3 BezierSpline::MoveAlongSpline(float& t, float distance, int accuracy) const {
  accuracy = std::max(accuracy, 1);
  const float step = distance / static_cast<float>(accuracy);
  for (int i = 0; i < accuracy; ++i) {
    const float speed = GetTangent(t).magnitude();
    // Stops before dividing by a speed near zero. This also covers a spline without segments,
    // whose tangent is zero.
    if (speed < 1e-6f) break;
    // Distance over speed gives the change in t: a step of 1 unit at a speed of 10 units per t
    // adds 0.1.
    t = Wrap(t + step / speed);
  }
  return GetPoint(t);
}

float BezierSpline::NormalizedTAtDistance(float distance) const {
  RebuildTableIfStale();
  const float total = arcTable_.back();
  if (total <= 0) return 0.0f;
  distance = loop_ ? Mathf::Repeat(distance, total) : Mathf::Clamp(distance, 0.0f, total);
  // Finds the first entry not below the distance, then interpolates from the one before it.
  // Entries are evenly spaced in t, so a fractional index divided by the last index is the t. With
  // entries 0, 2, 5 and distance 3, i is 2, within is 1/3, and t is (1 + 1/3) / 2, about 0.67.
  const auto it = std::lower_bound(arcTable_.begin(), arcTable_.end(), distance);
  if (it == arcTable_.begin()) return 0.0f;
  const size_t i = static_cast<size_t>(it - arcTable_.begin());
  const float before = arcTable_[i - 1], after = arcTable_[i];
  const float within = after > before ? (distance - before) / (after - before) : 0.0f;
  return (static_cast<float>(i - 1) + within) / static_cast<float>(arcTable_.size() - 1);
}

std::vector<Vector3> BezierSpline::EvenlySpacedPoints(float spacing) const {
  std::vector<Vector3> out;
  if (!(spacing > 0)) return out;
  const float total = length();
  // A small slack keeps the end when the length is a whole number of steps.
  const int steps = static_cast<int>(std::floor(total / spacing + 1e-4f));
  for (int i = 0; i <= steps; ++i) {
    const float d = static_cast<float>(i) * spacing;
    // The slack can put the last step slightly past the total, so the end is asked for directly;
    // on a loop, a distance past the total would wrap round to just after the start.
    out.push_back(GetPoint(d >= total ? 1.0f : NormalizedTAtDistance(d)));
  }
  return out;
}

}  // namespace engine
