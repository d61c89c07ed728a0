/*
 * Builds the HUD shown while driving and the cards of the gameplay tutorial. Each part is a small
 * object tree, and its game component is handed the labels, images and sliders through fields as
 * they are created. BuildHud puts its parts under one stretched root and returns the pause button,
 * which has no action until a caller binds one. BuildTutorial fills its controller's list of steps
 * under an inactive root and wakes the root last.
 */
#include "content/assets/data_assets.h"
#include "content/scenes/screens/screen_parts.h"
#include "engine/ui/ui.h"
#include "game/levels/screens/hud/indicator_custom.h"
#include "game/levels/screens/hud/level_info_ui.h"
#include "game/levels/screens/hud/mission_info_ui.h"
#include "game/levels/screens/hud/puzzle_hiders.h"
#include "game/levels/screens/hud/speed_ui.h"
#include "game/levels/screens/hud/ui_hud_menu.h"
#include "game/levels/screens/tutorial/gp_tut_controller.h"
#include "game/levels/screens/tutorial/gp_tut_steps.h"

namespace content::screens {

using namespace engine;

namespace {

// The level label over the bar of crashes left, and the three stars beside them.
void BuildLevelInfo(const ScreenKit& kit, Transform* bar) {
  GameObject* holder = CreateUIObject("LevelInfo", bar);
  auto* info = holder->AddComponent<game::LevelInfoUI>();
  info->lvlText = Label("LevelLabel", holder->transform(), {-150, 16}, {200, 36}, 28, Color::white());
  info->lvlText->alignment = TextAnchor::MiddleLeft;

  Image* back = ui::Panel("CrashBar", holder->transform(), {-150, -18}, {200, 16}, Color(0, 0, 0, 0.45f));
  // The bar only displays a value: with interaction off, a drag across it can't change the number.
  auto* slider = back->gameObject()->AddComponent<Slider>();
  slider->SetInteractable(false);
  GameObject* area = CreateUIObject("FillArea", back->transform());
  ui::Stretch(area);
  // The fill needs no size of its own, because the slider that receives it as `fillRect` stretches
  // it over the area according to the value.
  Image* fill = ui::Panel("Fill", area->transform(), {0, 0}, {0, 0}, Color(0.35f, 0.85f, 0.35f, 1));
  slider->fillRect = fill->GetComponent<RectTransform>();
  slider->SetValue(1);
  info->percentSlider = slider;
  for (int i = 0; i < 3; ++i) {
    // The centres fall at x = -15, 23 and 61, which leaves 2 between stars 36 wide. StarSlot
    // returns the lit picture, so hiding a stored star leaves its unlit one in view.
    Image* lit = StarSlot(kit, "Star" + std::to_string(i + 1), holder->transform(), {-15 + 38.0f * i, 0}, 36);
    info->stars.emplace_back(lit->gameObject());
  }
}

// The arrow towards the next target in a dark disc under the top bar, the distance below it.
void BuildIndicator(const ScreenKit& kit, Transform* hud) {
  Image* disc = Picture("Indicator", hud, kit.sprites.circle, {0, -140}, {84, 84}, palette::kHudBack);
  // Measured from the top centre, the disc spans 98 to 182 below the edge, just clear of the
  // 90-high top bar.
  Pin(disc->gameObject(), {0.5f, 1});
  auto* indicator = disc->gameObject()->AddComponent<game::IndicatorCustom>();
  auto* offScreen = disc->gameObject()->AddComponent<OffScreenIndicator>();
  indicator->offScreenIndicator = offScreen;
  indicator->indicatorImage = Picture("Arrow", disc->transform(), kit.sprites.arrow, {0, 0}, {58, 58});
  Image* plate = ui::Panel("DistancePlate", disc->transform(), {0, -62}, {110, 34}, palette::kHudBack);
  indicator->distanceText = Label("Distance", plate->transform(), {0, 0}, {110, 34}, 24, Color::white());
}

// The whole km/h in the bottom right corner.
void BuildSpeed(Transform* hud) {
  Image* plate = ui::Panel("Speed", hud, {-80, 70}, {130, 96}, palette::kHudBack);
  // From the bottom right corner, the 130 by 96 plate keeps 15 free at the side and 22 below.
  Pin(plate->gameObject(), {1, 0});
  auto* speed = plate->gameObject()->AddComponent<game::SpeedUI>();
  speed->speedTmp = Label("Number", plate->transform(), {0, 14}, {130, 56}, 48, Color::white());
  speed->speedTmp->SetText("0");
  Label("Unit", plate->transform(), {0, -30}, {130, 28}, 22, Color(1, 1, 1, 0.8f))->SetText("km/h");
}

// The level's mission on a card in the upper half; any tap closes it.
void BuildMission(Transform* hud) {
  GameObject* holder = CreateUIObject("MissionInfo", hud);
  ui::Stretch(holder);
  Text* title = nullptr;
  Image* card = Card("MissionPopup", holder->transform(), {0, 168}, {440, 190}, palette::kHeader, &title);
  // The card is hidden while its stretched holder stays active, so the component added to the
  // holder isn't switched off along with the popup.
  card->gameObject()->SetActive(false);
  auto* mission = holder->AddComponent<game::MissionInfoUI>();
  mission->popup = card->transform();
  mission->levelTxt = title;
  mission->ContentLbl = Label("Mission", card->transform(), {0, -22}, {400, 80}, 28, palette::kInk);
  Label("Close", card->transform(), {0, -76}, {400, 26}, 18, Color(0.45f, 0.45f, 0.5f, 1))->SetText("Tap anywhere to start");
}

// The hint to keep a finger down, on a plate that carries its own component. Neither the plate nor
// its words take raycasts, so a press that lands on the hint still reaches what lies under it.
void BuildHoldHint(Transform* hud) {
  Image* plate = ui::Panel("HoldHint", hud, {0, -318}, {300, 60}, palette::kHudBack);
  plate->raycastTarget = false;
  Label("Text", plate->transform(), {0, 0}, {300, 60}, 32, Color::white())->SetText("Hold to drive");
  plate->gameObject()->AddComponent<game::UIDeliveryLoadControl>();
}

}  // namespace

// The return type is written `engine::Button` because plain `Button` means this namespace's helper
// function here.
engine::Button* BuildHud(const ScreenKit& kit, Transform* canvas) {
  GameObject* hud = CreateUIObject("HUD", canvas);
  ui::Stretch(hud);
  hud->AddComponent<game::DeliverToPuzzleController>();
  hud->AddComponent<game::UIHUDMenu>()->m_gameData = Assets::Load<game::DeliveryDataTransferObj>(kDeliveryData);

  // The centre sits half the bar's height below the top edge, so the bar touches that edge; 540 is
  // the full reference width.
  Image* bar = ui::Panel("TopBar", hud->transform(), {0, -45}, {540, 90}, palette::kHudBack);
  Pin(bar->gameObject(), {0.5f, 1});
  BuildLevelInfo(kit, bar->transform());
  // The pause panel binds it.
  GameObject* pause = Button("PauseButton", bar->transform(), {220, 0}, "II", {70, 70}, palette::kHeader, {}, nullptr);

  BuildIndicator(kit, hud->transform());
  BuildSpeed(hud->transform());
  BuildMission(hud->transform());
  BuildHoldHint(hud->transform());
  return pause->GetComponent<engine::Button>();
}

// Makes one card per step, all in the same place, and gives each the component for its step with a
// link back to the controller.
void BuildTutorial(const ScreenKit&, Transform* canvas) {
  struct Step {
    const char* title;
    const char* body;
  };
  constexpr Step kSteps[] = {
      {"Hold to drive", "Hold anywhere to speed up,\nlet go to slow down."},
      {"Swipe to change lanes", "Swipe left or right to move over;\nat a junction, to turn."},
      {"Deliver to customers", "Pick up the parcels, then pass\nthe customers waiting by the road."},
  };
  GameObject* root = CreateUIObject("GameplayTutorial", canvas);
  ui::Stretch(root);
  root->SetActive(false);  // the steps are wired before its start
  auto* tutorial = root->AddComponent<game::GPTutController>();
  tutorial->tut = "GameplayTutorialDone";
  // This count goes with the entries of kSteps, the three component types chosen below and the "/
  // 3" in the caption; they have to change together.
  for (int i = 0; i < 3; ++i) {
    Text* title = nullptr;
    Image* card = Card("Step" + std::to_string(i + 1), root->transform(), {0, -170}, {460, 190},
                       Color(0.2f, 0.62f, 0.35f, 1), &title);
    title->SetText(kSteps[i].title);
    Label("Body", card->transform(), {0, -18}, {430, 80}, 23, palette::kInk)->SetText(kSteps[i].body);
    Label("Next", card->transform(), {0, -76}, {430, 24}, 18, Color(0.45f, 0.45f, 0.5f, 1))
        ->SetText(std::to_string(i + 1) + " / 3   tap to continue");
    GameObject* go = card->gameObject();
    // Each index the loop reaches has its own step type. A fourth text without a fourth type would
    // leave this null where the controller is assigned.
    game::GpTutStep* step = nullptr;
    if (i == 0) step = go->AddComponent<game::GpTut1>();
    if (i == 1) step = go->AddComponent<game::GpTut2>();
    if (i == 2) step = go->AddComponent<game::GpTut3>();
    step->gPTutController = tutorial;
    // Cards join the list in the order they are made, so entry 0 is "Step1" and entry 2 is
    // "Step3".
    tutorial->steps.emplace_back(card->gameObject());
    // Each card is hidden on its own, so waking the root doesn't show all three at once.
    card->gameObject()->SetActive(false);
  }
  root->SetActive(true);
}

}  // namespace content::screens
