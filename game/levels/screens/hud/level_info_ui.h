#pragma once
#include <vector>

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "game/base/game_namespace.h"

namespace game {

// The HUD's level label, the bar of crashes left and the live star count. Each level change
// writes "Level n" and has the next frame redraw; every frame the bar and stars are redrawn only
// when the crash count (clamped to 0..maxCrash) differs from the one last shown.
class LevelInfoUI : public Behaviour {
 public:
  Ref<Text> lvlText;
  Ref<Slider> percentSlider;
  std::vector<Ref<GameObject>> stars;  // the star pictures in order
  int lastCrash = -1;  // the crash count last shown; -1 redraws
  int maxCrash = 5;    // the crash count at which the bar is empty

  // "Level n" from the run's hand-over record; the next frame redraws.
  void _SetUp();
  // Bar 1 - c / maxCrash for the clamped count c, then the stars, when c changed.
  void _CaculatePercent();
  // The win screen's rule from the unclamped count; a negative count changes nothing.
  void _CaculateStar();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override { _CaculatePercent(); }

 private:
  void _SetPercent(float p);
  // The first `starNum` pictures shown, the rest hidden.
  void _SetStar(int starNum);
};

}  // namespace game
