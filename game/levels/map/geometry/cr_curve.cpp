/*
 * Evaluates a smooth curve through a list of handles. Edits that change the handles end in
 * Rebuild, which derives controlPositions and then the distances measured on them, in that order.
 * GetPosition looks up a distance to find its piece and blends four neighbouring control
 * positions. Code that writes handlesPositions directly must run both steps itself before
 * evaluating.
 */
#include "game/levels/map/geometry/cr_curve.h"

#include <cmath>
#include <string>

namespace Tarnix {

CRCurve::CRCurve(std::vector<Vector3> handles) {
  handlesPositions = std::move(handles);
  Rebuild();
}

void CRCurve::Rebuild() {
  CreateControlPositons();
  CacheDistances();
}

void CRCurve::CreateControlPositons() {
  controlPositions.clear();
  if (handlesPositions.empty()) return;
  controlPositions.reserve(handlesPositions.size() + 2);
  controlPositions.push_back(handlesPositions.front());
  controlPositions.insert(controlPositions.end(), handlesPositions.begin(), handlesPositions.end());
  controlPositions.push_back(handlesPositions.back());
}

void CRCurve::CacheDistances() {
  distances.assign(controlPositions.size(), 0.0f);
  for (size_t i = 1; i < controlPositions.size(); ++i) {
    // The doubled ends add zero-length steps. Handles at x = 0, 3 and 7 give control positions 0,
    // 0, 3, 7, 7 and distances 0, 0, 3, 7, 7.
    distances[i] = distances[i - 1] + Vector3::Distance(controlPositions[i - 1], controlPositions[i]);
  }
}

Vector3 CRCurve::Control(int index) const {
  const int n = static_cast<int>(controlPositions.size());
  // Needs at least one control position; GetPosition returns early when there is none.
  return controlPositions[static_cast<size_t>(ClampListPos(index, n))];
}

Vector3 CRCurve::CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  // Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend between them.
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-1.0f * p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

Vector3 CRCurve::GetPosition(float dist) const {
  const int n = static_cast<int>(controlPositions.size());
  if (n == 0 || static_cast<int>(distances.size()) != n) return Vector3::zero();
  const float length = Length();
  float d = 0;
  if (length > 0) {
    // With a length of 7, a dist of 9 wraps to 2 and -1 to 6. The full length is tested first
    // because wrapping would turn it into 0, the start.
    d = dist == length ? length : Mathf::Clamp(dist - length * std::floor(dist / length), 0.0f, length);
  }
  // Stays at the last index when d is the full length, as no distance exceeds it. The last two
  // distances are equal, so t is 0 and the result is the last handle. With distances 0, 0, 3, 7, 7
  // and d = 5, k is 3 and t is 0.5.
  int k = n - 1;
  for (int i = 0; i < n; ++i) {
    if (distances[static_cast<size_t>(i)] > d) {
      k = i;
      break;
    }
  }
  const float before = distances[static_cast<size_t>(ClampListPos(k - 1, n))];
  const float after = distances[static_cast<size_t>(k)];
  const float t = after == before ? 0.0f : Mathf::Clamp01((d - before) / (after - before));
  return CatmullRom(Control(k - 2), Control(k - 1), Control(k), Control(k + 1), t);
}

std::vector<Vector3> CRCurve::GetPositions(int count) const {
  const float length = Length();
  if (count <= 1) return {GetPosition(length)};
  std::vector<Vector3> points;
  points.reserve(static_cast<size_t>(count));
  const float step = length / static_cast<float>(count - 1);
  for (int i = 0; i < count - 1; ++i) points.push_back(GetPosition(step * static_cast<float>(i)));
  // Taken from length itself: a rounded product of steps could land just above it and wrap round
  // to the start.
  points.push_back(GetPosition(length));
  return points;
}

std::vector<CurvePiece> CRCurve::Display(const Transform* transform) const {
  std::vector<CurvePiece> pieces;
  const auto world = [transform](Vector3 p) { return transform ? transform->TransformPoint(p) : p; };
  const int n = static_cast<int>(controlPositions.size());
  // The piece between handles i and i + 1 runs between control positions i + 1 and i + 2.
  for (int i = 0; i + 3 < n; ++i) {
    Vector3 from = world(controlPositions[static_cast<size_t>(i + 1)]);
    for (int step = 1; step <= 5; ++step) {
      const float t = 0.2f * static_cast<float>(step);
      Vector3 to = world(CatmullRom(Control(i), Control(i + 1), Control(i + 2), Control(i + 3), t));
      pieces.emplace_back(from, to);
      from = to;
    }
  }
  return pieces;
}

void CRCurve::RemovePoint(int selectedIndex) {
  // Tested before logging, so a refused removal leaves no log line, while a bad index is still
  // logged. At least three handles remain.
  if (HandlesCount() < 4) return;
  Debug::Log("Remove point: " + std::to_string(selectedIndex));
  if (selectedIndex < 0 || selectedIndex >= HandlesCount()) return;
  handlesPositions.erase(handlesPositions.begin() + selectedIndex);
  Rebuild();
}

void CRCurve::AddPoint(int selectedIndex) {
  Debug::Log("Add point: " + std::to_string(selectedIndex));
  if (selectedIndex < 0 || selectedIndex + 1 >= HandlesCount()) return;
  const Vector3 mid = (GetHandlePosition(selectedIndex) + GetHandlePosition(selectedIndex + 1)) * 0.5f;
  handlesPositions.insert(handlesPositions.begin() + selectedIndex + 1, mid);
  Rebuild();
}

void CRCurve::ChangePoint(int selectedIndex, Vector3 position) {
  if (selectedIndex < 0 || selectedIndex >= HandlesCount()) return;
  handlesPositions[static_cast<size_t>(selectedIndex)] = position;
  Rebuild();
}

void CRCurve::AddPoint(Vector3 position) {
  handlesPositions.push_back(position);
  Rebuild();
}

}  // namespace Tarnix
