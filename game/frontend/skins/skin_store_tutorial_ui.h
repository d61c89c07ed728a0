#pragma once
#include "engine/tween/tween_handle.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"

namespace game {

// The one-time skin shop hint: from highest level 2 (the level flow's; without a level flow, 1) a
// bouncing marker points at the menu's skin shop button; the opened shop slides up a panel
// pointing at the free hat; the free hat's unlock shows a confirmation and marks the hint done
// ("SkinStoreTutorial" = 1, saved at once).
class SkinStoreTutorialUI : public Behaviour {
 public:
  Ref<GameObject> skinShopOpenTutorial;
  Ref<RectTransform> openFocus;
  float openFocusAnimationTime = 0.25f;
  Ref<GameObject> skinShopUnlockTutorial;
  Ref<RectTransform> unlockFocus;
  float unlockFocusAnimationTime = 0.25f;
  Ref<RectTransform> popupUnlock;

  static constexpr const char* kDoneKey = "SkinStoreTutorial";
  static constexpr float kHiddenY = -2400.0f;
  static constexpr float kBounce = 100.0f;

  void HideSkinShopOpenFocus();
  void OpenFreehatUnlock();
  void UnlockComplete();
  void ClosePopup();

 protected:
  void Start() override;

 private:
  RectTransform* FreeHatPanel() const;
};

}  // namespace game
