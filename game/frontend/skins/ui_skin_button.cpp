/*
 * Paints one shop cell in separate steps: SetUp gives it an item, SetUnlock toggles the veil and
 * SetSelect animates the highlight.
 */
#include "game/frontend/skins/ui_skin_button.h"

#include "engine/tween/tweens.h"

namespace game {

void UISkinButton::SetUp(Color buttonColor, const SpritePtr& icon, EquipmentType type, const std::string& id) {
  if (buttonBG) buttonBG->SetColor(buttonColor);
  if (buttonIcon) buttonIcon->SetSprite(icon);
  buttonId_ = id;
  buttonType_ = type;
  if (lockIcon) lockIcon->SetEnabled(false);
}

void UISkinButton::SetUnlock(bool isUnlock) {
  if (lockFade) lockFade->SetActive(!isUnlock);
}

void UISkinButton::SetSelect(bool isSelected) {
  // Without this, a quick change of selection would leave two tweens pulling the scale toward
  // different values.
  Tween::Kill(transform());
  Tween::Scale(transform(), isSelected ? kSelectedScale : 1.0f, kSelectTime);
  if (selectOutline) selectOutline->SetEnabled(isSelected);
}

}  // namespace game
