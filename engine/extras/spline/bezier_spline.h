#pragma once
#include <vector>

#include "engine/core/math/matrix4x4.h"
#include "engine/core/math/vector3.h"
#include "engine/core/object/behaviour.h"

namespace engine {

// A control point of a spline, in the spline object's local space. The handles are offsets from
// the point: the curve leaves the point towards position + outHandle and arrives from
// position + inHandle.
struct BezierPoint {
  Vector3 position;
  Vector3 inHandle;
  Vector3 outHandle;

  // A smooth point: the incoming handle mirrors the outgoing one.
  static BezierPoint Smooth(Vector3 position, Vector3 outHandle) { return {position, -outHandle, outHandle}; }
};

// A chain of cubic Bezier segments through its control points (closed back to the first point
// when it loops), evaluated in world space through its object's transform.
//
// The parameter t runs from 0 to 1 over the whole spline, each segment taking an equal share
// (so t is not proportional to distance). An open spline clamps t to [0, 1]; a looping one wraps
// it; a NaN t (or an infinite one on a loop) reads as 0. With a single point the spline is that
// point; with none, the object's position.
class BezierSpline : public Behaviour {
 public:
  const std::vector<BezierPoint>& points() const { return points_; }
  int pointCount() const { return static_cast<int>(points_.size()); }
  const BezierPoint& point(int index) const { return points_.at(static_cast<size_t>(index)); }
  void SetPoints(std::vector<BezierPoint> points);
  void SetPoint(int index, BezierPoint point);
  void AddPoint(BezierPoint point);
  void RemovePoint(int index);

  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  int segmentCount() const;

  // World-space arc length, by subdivision; cached until the points, the loop flag or the
  // object's transform change.
  float length() const;

  Vector3 GetPoint(float t) const;
  // dP/dt in world space: its length is the speed in world units per unit of t.
  Vector3 GetTangent(float t) const;

  // Moves t along the spline by `distance` world units (negative goes back) in `accuracy`
  // steps, each step using the local speed; returns the point at the new t. Open splines stop
  // at their ends. More accuracy follows curvature better.
  Vector3 MoveAlongSpline(float& t, float distance, int accuracy = 3) const;
  // The t at `distance` along the spline from its start, from the cached arc-length table.
  float NormalizedTAtDistance(float distance) const;
  // Points every `spacing` world units along the spline from its start (the start included,
  // the end only if it falls on a step). Empty for a spacing of 0 or less (or NaN).
  std::vector<Vector3> EvenlySpacedPoints(float spacing) const;

 private:
  static constexpr int kSamplesPerSegment = 100;
  // Segment index and local parameter for a spline t.
  void Locate(float t, int& segment, float& u) const;
  Vector3 LocalPoint(int segment, float u) const;
  Vector3 LocalDerivative(int segment, float u) const;
  float Wrap(float t) const;
  void RebuildTableIfStale() const;

  std::vector<BezierPoint> points_;
  bool loop_ = false;

  // Cumulative arc length at t = i / (segments * kSamplesPerSegment), in world units.
  mutable std::vector<float> arcTable_;
  mutable Matrix4x4 tableMatrix_;
  mutable bool tableValid_ = false;
};

}  // namespace engine
