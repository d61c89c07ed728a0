#pragma once
#include "engine/render/material/material.h"
#include "engine/render/renderer/line_renderer.h"
#include "game/base/game_namespace.h"

namespace game {

// A map builder's guide line: a quadratic Bézier through three objects, drawn by a line renderer
// on the same object (added when the object has none). Each frame with all three points and the
// renderer present it sets the colours and widths and, for a positive numberOfPoints, that many
// vertices at t = i / (numberOfPoints − 1); a single vertex sits at the start (t = 0). With 0 or
// fewer points the vertices are left as they were.
class Bezier_Curve : public Behaviour {
 public:
  Ref<GameObject> start;
  Ref<GameObject> middle;
  Ref<GameObject> end;
  Color color = Color::white();
  float width = 0.1f;
  int numberOfPoints = 20;
  Ref<LineRenderer> lineRenderer;
  MaterialPtr lineRendererMat;

  // The point at t of the curve through three world positions.
  static Vector3 Point(Vector3 p0, Vector3 p1, Vector3 p2, float t);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace game
