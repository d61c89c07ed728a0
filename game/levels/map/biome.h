#pragma once
#include <vector>

#include "game/levels/map/geometry/scene_curve.h"
#include "game/levels/map/level_button.h"

namespace Tarnix {

// One section of the map with its level buttons in order.
class Biome : public Behaviour {
 public:
  std::vector<Ref<LevelButton>> levelButtons;
  // Authoring: with snapButtons set, SnapButtonsToCurve places the buttons along sceneCurve.
  Ref<SceneCurve> sceneCurve;
  bool snapButtons = false;

  // The n buttons go to the curve's GetPositions(n), in world space by the curve object's
  // transform; missing buttons are skipped. Nothing without the flag or a created curve.
  void SnapButtonsToCurve();
};

}  // namespace Tarnix
