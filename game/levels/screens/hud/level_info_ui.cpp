/*
 * Shows the level number and turns the run's crash count into a slider value and star pictures.
 * The level-change event runs _SetUp, which makes the next _CaculatePercent redraw; otherwise that
 * redraws only when the clamped count changes.
 */
#include "game/levels/screens/hud/level_info_ui.h"

#include <algorithm>

#include "game/delivery/run/delivery_controller.h"
#include "game/levels/flow/level_controller.h"
#include "game/levels/screens/level_stars.h"

namespace game {

namespace {
int CrashCount() {
  const DeliveryController* run = DeliveryController::Instance();
  return run ? run->crashCount : 0;
}
}  // namespace

void LevelInfoUI::Awake() { LevelController::OnLevelChanged.Add(this, &LevelInfoUI::_SetUp); }

void LevelInfoUI::OnDestroy() { LevelController::OnLevelChanged.Remove(this, &LevelInfoUI::_SetUp); }

void LevelInfoUI::_SetUp() {
  const DeliveryController* run = DeliveryController::Instance();
  const int level = run && run->deliveryDataTransferObj ? run->deliveryDataTransferObj->level : 0;
  if (lvlText) lvlText->SetText("Level " + std::to_string(level));
  // The clamped count is never below 0, so -1 can't match it and forces a redraw.
  lastCrash = -1;
}

void LevelInfoUI::_CaculatePercent() {
  const int c = Mathf::Clamp(CrashCount(), 0, std::max(maxCrash, 0));
  if (c == lastCrash) return;
  lastCrash = c;
  // With maxCrash 5, 2 crashes give 1 - 2/5 = 0.6; a maxCrash of 0 or less gives 0 instead of
  // dividing by it.
  _SetPercent(maxCrash > 0 ? 1 - static_cast<float>(c) / static_cast<float>(maxCrash) : 0.0f);
  _CaculateStar();
}

void LevelInfoUI::_CaculateStar() {
  const int crashes = CrashCount();
  if (crashes < 0) return;
  _SetStar(LevelStars::ForCrashes(crashes));
}

void LevelInfoUI::_SetPercent(float p) {
  if (percentSlider) percentSlider->SetValue(p);
}

void LevelInfoUI::_SetStar(int starNum) {
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    if (stars[i]) stars[i]->SetActive(i < starNum);
  }
}

}  // namespace game
