/*
 * Supplies neutral results for the base curve and the index helpers that derived curves use.
 */
#include "game/levels/map/geometry/m_curve.h"

namespace Tarnix {

void MCurve::RemovePoint(int) {}
void MCurve::AddPoint(int) {}
void MCurve::ChangePoint(int, Vector3) {}
void MCurve::AddPoint(Vector3) {}
Vector3 MCurve::GetPosition(float) const { return Vector3::zero(); }
std::vector<Vector3> MCurve::GetPositions(int) const { return {}; }
std::vector<CurvePiece> MCurve::Display(const Transform*) const { return {}; }

Vector3 MCurve::GetHandlePosition(int index) const {
  if (index < 0 || index >= HandlesCount()) return Vector3::zero();
  return handlesPositions[static_cast<size_t>(index)];
}

int MCurve::ClampListPos(int pos, int count) {
  // Not a modulo: with count 5, both -1 and -2 give 4, while 6 and 9 give 1. A count of 0 yields
  // no usable index.
  if (pos < 0) return count - 1;
  if (pos == count) return 0;
  if (pos > count) return 1;
  return pos;
}

}  // namespace Tarnix
