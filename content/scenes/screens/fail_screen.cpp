/*
 * Builds the fail screen in two layers: a canvas-wide object that stays active and carries the
 * game component, and under it a dimmed popup with the message, the driver and two buttons that
 * call back into that component. The component receives its data, sound, popup and animator while
 * the tree is being built.
 */
#include "content/assets/data_assets.h"
#include "content/scenes/screens/screen_parts.h"
#include "engine/ui/ui.h"
#include "game/levels/screens/failed_ui.h"

namespace content::screens {

using namespace engine;

void BuildFailScreen(const ScreenKit& kit, Transform* canvas) {
  GameObject* screen = CreateUIObject("FailedUI", canvas);
  ui::Stretch(screen);
  Image* popup = Dim(screen->transform(), "FailPopup");
  auto* failed = screen->AddComponent<game::FailedUI>();
  failed->popup = popup->gameObject();
  failed->deliData = Assets::Load<game::DeliveryDataTransferObj>(kDeliveryData);
  failed->loseSound = kit.sounds.lose;

  Text* title = nullptr;
  Image* card = Card("Card", popup->transform(), {0, 0}, {460, 560}, palette::kFailHeader, &title);
  title->SetText("Level failed");
  Transform* t = card->transform();
  Label("Subtitle", t, {0, 172}, {400, 40}, 30, palette::kInk)->SetText("Too many crashes!");
  failed->animator = ScreenDriver(kit, t, {0, 44});
  Button("Continue", t, {0, -112}, "Continue  (ad)", {320, 80}, palette::kAdButton,
         [failed] { failed->_BttnContinue(); }, failed);
  Button("Replay", t, {0, -210}, "Replay", {320, 80}, palette::kHeader, [failed] { failed->_BttnReplay(); }, failed);
  // Only the popup is hidden, so the component on its parent stays active.
  popup->gameObject()->SetActive(false);
}

}  // namespace content::screens
