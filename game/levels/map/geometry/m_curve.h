#pragma once
#include <utility>
#include <vector>

#include "game/levels/map/tarnix.h"

namespace Tarnix {

// One straight piece of a curve's outline, in world space.
using CurvePiece = std::pair<Vector3, Vector3>;

// The base of the level-map curves: handles the user edits, the control positions the curve is
// evaluated on and one cumulative distance per control position. The base itself is no curve: its
// edits do nothing and it has no points.
class MCurve {
 public:
  std::vector<Vector3> handlesPositions;
  std::vector<Vector3> controlPositions;
  std::vector<float> distances;

  virtual ~MCurve() = default;

  virtual void RemovePoint(int selectedIndex);
  virtual void AddPoint(int selectedIndex);
  virtual void ChangePoint(int selectedIndex, Vector3 position);
  virtual void AddPoint(Vector3 position);
  // The point `dist` along the curve, in the curve's local space.
  virtual Vector3 GetPosition(float dist) const;
  // `count` points at even distances from the start to the end.
  virtual std::vector<Vector3> GetPositions(int count) const;
  // The outline as straight pieces, converted to world space by `transform` (none: as they are).
  virtual std::vector<CurvePiece> Display(const Transform* transform) const;

  int HandlesCount() const { return static_cast<int>(handlesPositions.size()); }
  // The last cumulative distance; 0 without any.
  float Length() const { return distances.empty() ? 0.0f : distances.back(); }
  // Handle `index`; the origin for an index that names no handle.
  Vector3 GetHandlePosition(int index) const;
  // Wraps a list index: below 0 gives count - 1, count gives 0, above count gives 1, else pos.
  static int ClampListPos(int pos, int count);
};

}  // namespace Tarnix
