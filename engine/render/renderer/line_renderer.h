#pragma once
#include <vector>

#include "engine/core/math/color.h"
#include "engine/render/renderer/renderer.h"

namespace engine {

// A polyline through its positions, in world space or in the object's local space. Width and
// colour go linearly from the start values to the end values along the line.
class LineRenderer : public Renderer {
 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Growing adds points at the origin; shrinking drops the last ones.
  void SetPositionCount(int count);
  // An index outside 0..positionCount()-1 is ignored (GetPosition gives zero) with an error.
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& positions() const { return positions_; }

  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool value) { useWorldSpace_ = value; }
  bool loop() const { return loop_; }
  void SetLoop(bool value) { loop_ = value; }
  float startWidth() const { return startWidth_; }
  void SetStartWidth(float width) { startWidth_ = width; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float width) { endWidth_ = width; }
  void SetWidth(float width) { startWidth_ = endWidth_ = width; }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color color) { endColor_ = color; }

  // The world position of point i (the stored one, or it under the transform in local space).
  Vector3 WorldPosition(int index) const;
  // The points, grown by half the wider width.
  Bounds bounds() const override;

 private:
  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
  float startWidth_ = 1.0f;
  float endWidth_ = 1.0f;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
};

}  // namespace engine
