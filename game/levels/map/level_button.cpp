/*
 * Turns a level's star count and state into pictures, and passes its clickable state on to the
 * button control.
 */
#include "game/levels/map/level_button.h"

#include "game/levels/map/map_controller.h"

namespace Tarnix {

void LevelButton::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (button) button->SetInteractable(interactable);
}

void LevelButton::SetActive(bool active, int activeStarsCount, bool isPassed) {
  const auto paint = [this](const Ref<Image>& star, bool lit) {
    if (star) star->SetSprite(lit ? starUnlock : starLock);
  };
  paint(MiddleStar, activeStarsCount >= 1);
  paint(LeftStar, activeStarsCount >= 2);
  paint(RightStar, activeStarsCount >= 3);
  SetInteractable(active || isPassed);
  if (ButtonImage) ButtonImage->SetSprite(Interactable() ? unlockButton : lockButton);
  if (!active) return;
  if (MapController* map = MapController::Instance.get()) map->SetActiveButton(this);
  // Must come after the unlocked picture, which it replaces. An active level with 2 stars ends
  // with middle and left lit and currentButton showing.
  if (ButtonImage) ButtonImage->SetSprite(currentButton);
}

}  // namespace Tarnix
