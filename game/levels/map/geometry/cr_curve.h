#pragma once
#include <vector>

#include "game/levels/map/geometry/m_curve.h"

namespace Tarnix {

// A Catmull-Rom curve through its handles, measured by distance.
//
// The control positions are the first handle, every handle, then the last handle again, so the
// curve passes through both ends. distances[i] sums the straight steps between control positions
// up to i, so Length is the length of the polyline through the handles, and a distance maps onto
// the curve piece by piece (the pieces are not re-measured along their bends).
//
// GetPosition(dist) wraps dist into 0..Length (Length itself is the last handle) and evaluates the
// uniform Catmull-Rom point of the piece it falls in; a curve of one handle is that handle, one of
// none the origin. GetPositions(count) gives count points at even steps, the end point last; a
// count of 1 or less gives the end point alone.
//
// Edits (each rebuilds the control positions and distances):
//   RemovePoint(i)  only while there are at least 4 handles; logs "Remove point: i".
//   AddPoint(i)     logs "Add point: i" and inserts the midpoint of handles i and i + 1 after
//                   handle i; nothing when i + 1 is no handle.
//   ChangePoint(i, p) replaces handle i; AddPoint(p) appends p. An index that names no handle
//   changes nothing.
// Display gives five straight pieces (parameter steps of 0.2) for every piece between handles.
class CRCurve : public MCurve {
 public:
  CRCurve() = default;
  explicit CRCurve(std::vector<Vector3> handles);

  void RemovePoint(int selectedIndex) override;
  void AddPoint(int selectedIndex) override;
  void ChangePoint(int selectedIndex, Vector3 position) override;
  void AddPoint(Vector3 position) override;
  Vector3 GetPosition(float dist) const override;
  std::vector<Vector3> GetPositions(int count) const override;
  std::vector<CurvePiece> Display(const Transform* transform) const override;

  void CreateControlPositons();
  void CacheDistances();

 private:
  void Rebuild();
  Vector3 Control(int index) const;
  static Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
};

}  // namespace Tarnix
