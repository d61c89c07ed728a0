/*
 * Shows the tutorial's text and bobs a pointer beside a target until an unlock button is tapped.
 * SetupTutorial adds the listener that closes the pointer, and ClosePointer removes it, so it
 * answers once per setup.
 */
#include "game/town/tutorial/my_town_tutorial_ui.h"

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "game/foundation/ui_helpers.h"

namespace game {

void MyTownTutorialUI::Awake() {
  // Kept because SetDefaultFont overwrites the label's font and SetTranslatedFont has to put it
  // back.
  if (dialogText) authoredFont_ = dialogText->font;
}

void MyTownTutorialUI::Start() {
  if (pointer) pointer->gameObject()->SetActive(false);
}

void MyTownTutorialUI::OnDestroy() { StopListening(); }

void MyTownTutorialUI::SetupTutorial(MyTowerEventsController* myTownEvent) {
  // Leaves the earlier hub first, so a repeated setup does not listen twice.
  StopListening();
  myTownEventController = myTownEvent;
  if (myTownEvent) myTownEvent->onUnlockBuilding.Add(this, &MyTownTutorialUI::ClosePointer);
}

void MyTownTutorialUI::StopListening() {
  if (myTownEventController) myTownEventController->onUnlockBuilding.Remove(this, &MyTownTutorialUI::ClosePointer);
}

void MyTownTutorialUI::SetDialog(const std::string& dialog) {
  if (dialogText) dialogText->SetText(dialog);
  if (dialogLayout) LayoutRebuilder::ForceRebuildLayoutImmediate(dialogLayout.get());
}

void MyTownTutorialUI::SetDefaultFont() {
  if (dialogText) dialogText->font = defaultFont;
}

void MyTownTutorialUI::SetTranslatedFont() {
  if (dialogText && !authoredFont_.empty()) dialogText->font = authoredFont_;
}

void MyTownTutorialUI::FocusPointer(GameObject* target) {
  if (!pointer || !target) return;
  RectTransform* rect = pointer.get();
  rect->gameObject()->SetActive(true);
  // The old bobbing never ends by itself and would fight the new one over the position.
  Tween::Kill(rect);
  const float h = rect->rect().height;
  Vector3 at = MyCodeUltilites::GetScreenPosition(mainCamera.get(), target->transform()->position());
  // Shifts left by 100 of the pointer's own units: at a scale of 0.5 that is 50.
  at.x -= 100 * rect->lossyScale().x;
  rect->SetPosition(at);
  // Swings between the spot just set and one pointer height below, so it must follow SetPosition.
  UITween::AnchoredMoveY(rect, rect->anchoredPosition().y - h, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void MyTownTutorialUI::ClosePointer(const std::string&) {
  StopListening();
  if (!pointer) return;
  Tween::Kill(pointer.get());
  pointer->gameObject()->SetActive(false);
}

}  // namespace game
