/*
 * Redraws a quadratic curve every frame from the current positions of three objects, so moving one
 * of them reshapes the line. Awake makes sure a renderer exists, Start fetches and configures it,
 * and Update skips the frame without it.
 */
#include "game/delivery/devtools/bezier_curve.h"

namespace game {

Vector3 Bezier_Curve::Point(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
  const float u = 1 - t;
  // The weights sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25.
  return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

void Bezier_Curve::Awake() {
  // The engine has no "requires" attribute, so the renderer the curve draws with is added here.
  if (!gameObject()->GetComponent<LineRenderer>()) gameObject()->AddComponent<LineRenderer>();
}

void Bezier_Curve::Start() {
  lineRenderer = gameObject()->GetComponent<LineRenderer>();
  if (!lineRenderer) return;
  lineRenderer->SetUseWorldSpace(true);
  lineRenderer->SetSharedMaterial(lineRendererMat);
}

void Bezier_Curve::Update() {
  if (!lineRenderer || !start || !middle || !end) return;
  lineRenderer->SetStartColor(color);
  lineRenderer->SetEndColor(color);
  lineRenderer->SetStartWidth(width);
  lineRenderer->SetEndWidth(width);
  if (numberOfPoints <= 0) return;
  const Vector3 p0 = start->transform()->position();
  const Vector3 p1 = middle->transform()->position();
  const Vector3 p2 = end->transform()->position();
  lineRenderer->SetPositionCount(numberOfPoints);
  for (int i = 0; i < numberOfPoints; ++i) {
    // A single point would make the divisor 0, so it takes t = 0. With 20 points the last index
    // gives 19 / 19 = 1, the curve's end.
    const float t = numberOfPoints == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(numberOfPoints - 1);
    lineRenderer->SetPosition(i, Point(p0, p1, p2, t));
  }
}

}  // namespace game
