#pragma once
#include <vector>

#include "engine/core/math/color.h"
#include "engine/render/renderer/renderer.h"

namespace engine {

// A ribbon left behind a moving object. Once a frame (before the visibility test) it records the
// object's position while emitting, when the object has moved at least minVertexDistance from
// the last point; points older than time() seconds of game time fade out and are dropped.
class TrailRenderer : public Renderer {
 public:
  TrailRenderer() { RequestPrepareFrame(); }
  TrailRenderer(const TrailRenderer& other) = default;

  bool emitting() const { return emitting_; }
  void SetEmitting(bool value) { emitting_ = value; }
  // Lifetime of a point, in seconds.
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float distance) { minVertexDistance_ = distance; }
  float startWidth() const { return startWidth_; }
  void SetStartWidth(float width) { startWidth_ = width; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float width) { endWidth_ = width; }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color color) { endColor_ = color; }

  // Removes every recorded point.
  void Clear() { points_.clear(); }
  // Recorded points, oldest first, in world space.
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;

  // The recorded points and the object's position, grown by half the wider width.
  Bounds bounds() const override;

 protected:
  void PrepareFrame() override;

 private:
  struct Point {
    Vector3 position;
    float born;
  };
  std::vector<Point> points_;  // oldest first; a vector keeps its storage as the trail slides
  bool emitting_ = true;
  float time_ = 5.0f;
  float minVertexDistance_ = 0.1f;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
};

}  // namespace engine
