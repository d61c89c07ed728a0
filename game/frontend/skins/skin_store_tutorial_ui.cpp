/*
 * Moves the skin shop hint from step to step with object visibility, slides and looping tweens.
 * Start parks both panels and decides whether the marker shows; HideSkinShopOpenFocus ends that
 * step and opens the free hat panel; UnlockComplete closes it and brings in the confirmation,
 * which ClosePopup sends away. The bounces loop without end, so the step that follows has to kill
 * them.
 */
#include "game/frontend/skins/skin_store_tutorial_ui.h"

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "game/levels/flow/level_controller.h"

namespace game {

namespace {
constexpr float kPanelSlideTime = 0.5f;
constexpr float kPopupSlideTime = 0.25f;
}  // namespace

RectTransform* SkinStoreTutorialUI::FreeHatPanel() const {
  return skinShopUnlockTutorial ? skinShopUnlockTutorial->GetComponent<RectTransform>() : nullptr;
}

void SkinStoreTutorialUI::Start() {
  // Parked before the early return below, because UnlockComplete can slide the popup in even when
  // the marker is not shown.
  if (RectTransform* panel = FreeHatPanel()) panel->SetAnchoredPosition({0, kHiddenY});
  if (popupUnlock) popupUnlock->SetAnchoredPosition({0, kHiddenY});
  const LevelController* flow = LevelController::Instance();
  const int highest = flow ? flow->HighestLevel() : 1;
  const bool show = highest >= 2 && Prefs::GetInt(kDoneKey, 0) == 0;
  if (skinShopOpenTutorial) skinShopOpenTutorial->SetActive(show);
  if (!show || !openFocus) return;
  // The bounce starts from the marker's placed position: one at y -300 swings between -300 and
  // -200.
  const Vector2 at = openFocus->anchoredPosition();
  UITween::AnchoredMove(openFocus.get(), {at.x, at.y + kBounce}, openFocusAnimationTime)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Yoyo);
}

void SkinStoreTutorialUI::HideSkinShopOpenFocus() {
  if (skinShopOpenTutorial) skinShopOpenTutorial->SetActive(false);
  if (openFocus) Tween::Kill(openFocus.get());
  OpenFreehatUnlock();
}

void SkinStoreTutorialUI::OpenFreehatUnlock() {
  if (skinShopUnlockTutorial) skinShopUnlockTutorial->SetActive(true);
  if (unlockFocus) {
    // Unlike the first marker, the target is a fixed local position, (0, 100, 0), not an offset
    // from where the marker stands.
    Tween::LocalMove(unlockFocus.get(), {0, kBounce, 0}, unlockFocusAnimationTime)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
  }
  if (RectTransform* panel = FreeHatPanel()) UITween::AnchoredMove(panel, {0, 0}, kPanelSlideTime).SetEase(Ease::InOutBack);
}

void SkinStoreTutorialUI::UnlockComplete() {
  if (skinShopUnlockTutorial) skinShopUnlockTutorial->SetActive(false);
  if (unlockFocus) Tween::Kill(unlockFocus.get());
  // Written only at this step, so a player who opens the shop but unlocks nothing gets the hint
  // again at the next Start.
  Prefs::SetInt(kDoneKey, 1);
  Prefs::Save();
  if (popupUnlock) UITween::AnchoredMove(popupUnlock.get(), {0, 0}, kPopupSlideTime).SetEase(Ease::InOutBack);
}

void SkinStoreTutorialUI::ClosePopup() {
  if (popupUnlock) UITween::AnchoredMove(popupUnlock.get(), {0, kHiddenY}, kPopupSlideTime).SetEase(Ease::InOutBack);
}

}  // namespace game
