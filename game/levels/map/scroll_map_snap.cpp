/*
 * Scrolls the map to a level button in two stages: a request stores the level's text and sets
 * snap, and the next Update carries it out. The steps pass their results on through selectedLv and
 * localLvPos, so their order matters.
 */
#include "game/levels/map/scroll_map_snap.h"

#include <cmath>

#include "game/levels/map/map_controller.h"

namespace Tarnix {

std::string ScrollMapSnap::LevelText(int level) const {
  // Mathf::Clamp: with no buttons the range is empty.
  return std::to_string(Mathf::Clamp(level, 1, static_cast<int>(levelButtons.size())));
}

void ScrollMapSnap::Start() {
  snap = true;
  lv = LevelText(MapController::topPassedLevel);
}

void ScrollMapSnap::_SnapToLevelButton(int levelToSnap) {
  snap = true;
  lv = LevelText(levelToSnap);
}

void ScrollMapSnap::Update() {
  if (snap) _Snap();
}

void ScrollMapSnap::_Snap() {
  // Cleared first, so a failed search is not repeated every frame.
  snap = false;
  if (!_GetLvButton()) return;
  _UpdatePos();
  _CaculateScrollViewNormalize();
}

bool ScrollMapSnap::_GetLvButton() {
  selectedLv = nullptr;
  for (const Ref<LevelButton>& button : levelButtons) {
    // Compares text, so the label must read exactly as the number does; the first match wins.
    if (button && button->numberText && button->numberText->text() == lv) {
      selectedLv = button;
      return true;
    }
  }
  return false;
}

void ScrollMapSnap::_UpdatePos() {
  if (followMap) transform()->SetPosition(followMap->position());
  // Measured after the marker has moved, since its own transform is the frame of reference.
  localLvPos = transform()->InverseTransformPoint(selectedLv->transform()->position());
}

void ScrollMapSnap::_CaculateScrollViewNormalize() {
  // With mapHeight 32768, a button at y = 8192 gives 0.25.
  const float y = localLvPos.y / mapHeight;
  if (!mapScroll || !std::isfinite(y)) return;
  mapScroll->SetNormalizedPosition({0, Mathf::Clamp01(y)});
}

const NamedOperations* ScrollMapSnap::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<ScrollMapSnap>({
      {"_SnapToLevelButton", &ScrollMapSnap::_SnapToLevelButton},
  });
  return &ops;
}

}  // namespace Tarnix
