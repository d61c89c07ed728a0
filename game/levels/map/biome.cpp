/*
 * Places a biome's level buttons at even distances along its curve; a null button still uses up
 * its point, so the others keep their places.
 */
#include "game/levels/map/biome.h"

namespace Tarnix {

void Biome::SnapButtonsToCurve() {
  if (!snapButtons || !sceneCurve || !sceneCurve->Created() || !sceneCurve->Curve()) return;
  const std::vector<Vector3> points = sceneCurve->Curve()->GetPositions(static_cast<int>(levelButtons.size()));
  for (size_t i = 0; i < levelButtons.size() && i < points.size(); ++i) {
    if (levelButtons[i]) levelButtons[i]->transform()->SetPosition(sceneCurve->transform()->TransformPoint(points[i]));
  }
}

}  // namespace Tarnix
