/*
 * Builds the drag-to-slot puzzle: a car with two drop areas, a tray of three draggable pieces, and
 * the rules and presenters that run the round. A piece and a slot are paired by tag, the string
 * set on the piece and the _tag of the slot's script. The slots form a chain, because the hub's
 * script holds the fuel cap's collider, which starts disabled, and the rules are given the final
 * slot alone. The order in which objects are made sets their sibling order, and with it what is
 * drawn in front.
 */
#include "content/puzzles/m02_scene.h"

#include "content/puzzles/puzzle_background_tables.h"
#include "content/puzzles/puzzle_pictures.h"
#include "content/puzzles/puzzle_resources.h"
#include "content/puzzles/puzzle_scene.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets/resources.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/puzzles/drag_to_slot/m02_level_manager.h"
#include "game/puzzles/drag_to_slot/m02_pieces.h"
#include "game/puzzles/drag_to_slot/m02_presenters.h"
#include "game/puzzles/drag_to_slot/m02_skins.h"
#include "game/puzzles/shared/m04_win_effect.h"

namespace content::puzzles {

using namespace engine;

namespace {

constexpr Vector2 kCar{0, 0};  // the drive-off clip starts from the centre
constexpr Vector2 kCarSize{320, 170};
// Hub and cap are measured from the car's centre. As the car stands at (0, 0), the jack's own x of
// -88 on the board lines up under the hub; if the car moves, the jack has to be moved as well.
constexpr Vector2 kHub{-88, -52};  // the rear wheel's place, in the car
constexpr Vector2 kCap{118, 22};   // the fuel cap, in the car
constexpr Vector2 kTray{0, -230};

const char* const kWheelTag = "wheel";
const char* const kFuelTag = "fuel";
// No slot's _tag is set to this, which is what makes the wrench a decoy.
const char* const kWrenchTag = "wrench";

// Adds a trigger box centred on the object, unless the caller sets an offset afterwards. Pass
// false for an area that must not react yet.
BoxCollider2D* Area(GameObject* go, Vector2 size, bool on = true) {
  auto* area = go->AddComponent<BoxCollider2D>();
  area->SetSize(size);
  area->SetIsTrigger(true);
  area->SetEnabled(on);
  return area;
}

// A piece of the tray: dragged by the pointer, back in its place when let go.
void Piece(const char* name, Transform* tray, SpritePtr picture, Vector2 at, Vector2 size, const char* tag) {
  Image* piece = Picture(name, tray, std::move(picture), at, size);
  piece->raycastTarget = false;
  GameObject* go = piece->gameObject();
  go->SetTag(tag);
  Pressable(go);
  Area(go, size);
  go->AddComponent<game::m02_moveObject>();
}

game::m02_customSkins* Setting() {
  // The name comes from the class's own constant. The car's m02_changeSprites is given no pointer
  // to this object, so do not replace the constant with a separate string.
  GameObject* go = GameObject::Create(game::m02_customSkins::kObjectName);
  auto* skins = go->AddComponent<game::m02_customSkins>();
  // Each skin holds one sprite. The first uses the same blue as the picture the car is built with,
  // so the two should change together.
  skins->cars = {{{pictures::Car("blue", Color(0.25f, 0.5f, 0.9f, 1))}},
                 {{pictures::Car("green", Color(0.3f, 0.72f, 0.36f, 1))}},
                 {{pictures::Car("red", Color(0.88f, 0.28f, 0.24f, 1))}}};
  return skins;
}

}  // namespace

void BuildDragToSlotScene(Scene&) {
  std::vector<game::PuzzleBackgrounds> looks = BackgroundsFor(kDragToSlotScene);
  CheckBackgrounds(kDragToSlotScene, looks);
  PuzzleScene s = BuildPuzzleScene({"Get the car going!",
                                    "Drag the right pieces onto the car:\n"
                                    "first the wheel, then what it needs to drive."},
                                   std::move(looks));
  Transform* board = s.board;
  Setting();

  // A glow behind the car, faded in at the start.
  Image* glow = Picture("Glow", board, pictures::Glow(), kCar, {460, 300});
  glow->raycastTarget = false;
  auto* glowGroup = glow->gameObject()->AddComponent<CanvasGroup>();
  // Transparent until the start presenter, which gets this group as backgroundEffect, fades it in.
  glowGroup->SetAlpha(0);

  Image* jack = Picture("Jack", board, pictures::Plain(), {-88, -100}, {40, 70});
  jack->SetColor(Color(0.45f, 0.45f, 0.5f, 1));
  jack->raycastTarget = false;

  // The car is the final slot: its area opens with the wheel, the fuel can makes it drive off.
  Image* car = Picture("Car", board, pictures::Car("blue", Color(0.25f, 0.5f, 0.9f, 1)), kCar, kCarSize);
  car->raycastTarget = false;
  GameObject* carGo = car->gameObject();
  carGo->AddComponent<game::m02_changeSprites>();
  // Goes to the wheel slot below as _boxCollider2d. If it were enabled from the start, the fuel
  // can could finish the puzzle with no wheel on the car.
  BoxCollider2D* capArea = Area(carGo, {70, 70}, false);
  // The collider is on the car object, so it has to be shifted to the cap: centred on x 118 and 70
  // wide, it covers 83 to 153.
  capArea->SetOffset(kCap);
  auto* drive = carGo->AddComponent<Animator>();
  drive->SetController(Resources::Load<AnimatorController>(kCarController));
  // Kept off so that the drive-off clip does not run while the puzzle is still being played.
  drive->SetEnabled(false);
  auto* engineSound = carGo->AddComponent<AudioSource>();
  engineSound->SetClip(Resources::Load<AudioClip>(kCarStartSound));
  // Play on awake works together with the disabled source on the next line: the sound starts when
  // the component is enabled, with no separate call to play it.
  engineSound->SetPlayOnAwake(true);
  engineSound->SetEnabled(false);
  auto* finalSlot = carGo->AddComponent<game::m02_checkVictory>();
  finalSlot->_tag = kFuelTag;
  finalSlot->_gameObjectDective = {jack->gameObject()};

  Image* fitted = Picture("FittedWheel", carGo->transform(), pictures::Wheel(), kHub, {66, 66});
  fitted->raycastTarget = false;
  // Waits hidden at the same spot as the empty hub, so that the swap of the two looks like the
  // wheel going on.
  fitted->gameObject()->SetActive(false);
  Image* cap = Picture("FuelCap", carGo->transform(), pictures::WheelSlot(), kCap, {34, 34});
  cap->SetColor(Color(1, 0.85f, 0.3f, 1));
  cap->raycastTarget = false;

  // The empty hub: the wheel hides it, which fits the wheel and opens the fuel cap.
  Image* hub = Picture("WheelSlot", carGo->transform(), pictures::WheelSlot(), kHub, {72, 72});
  hub->raycastTarget = false;
  // The area is on the hub object itself, so when the hub is hidden its slot stops taking pieces
  // too.
  Area(hub->gameObject(), {60, 60});
  auto* wheelSlot = hub->gameObject()->AddComponent<game::m02_checkCorrect>();
  wheelSlot->_tag = kWheelTag;
  wheelSlot->_gameObjectDective = hub->gameObject();
  wheelSlot->_gameObjectActive = fitted->gameObject();
  wheelSlot->_boxCollider2d = capArea;

  // The tray goes as soon as the puzzle is decided.
  Image* tray = Picture("Tray", board, pictures::Panel(), kTray, {440, 150});
  tray->raycastTarget = false;
  Piece("Wrench", tray->transform(), pictures::Wrench(), {-140, 0}, {90, 90}, kWrenchTag);
  // Places are relative to the tray: (0, 0) here is (0, -230) on the board.
  Piece("Wheel", tray->transform(), pictures::Wheel(), {0, 0}, {70, 70}, kWheelTag);
  Piece("FuelCan", tray->transform(), pictures::FuelCan(), {140, 0}, {76, 92}, kFuelTag);

  auto* rules = s.manager->AddComponent<game::m02_levelManager>();
  rules->timeRequire = 20;
  // The wheel needs no check of its own in the rules, since the fuel slot stays closed until the
  // wheel is on.
  rules->m_CheckCorrected = finalSlot;
  rules->_deactiveWhenWin = tray->gameObject();

  WinEffect(s);

  // Belongs to the hint panel but goes to the defeat presenter; the start presenter gets the same
  // panel's rectangle to move it away.
  auto* hintGroup = s.hint->gameObject()->AddComponent<CanvasGroup>();
  auto* start = s.manager->AddComponent<game::m02_startAnim>();
  start->startBtn_Rectransform = s.startRect;
  start->startBtn_moveTo = kStartPlaying;
  start->startBtn_timeMove = 1;
  start->txt_timeText = s.countdown;
  start->backgroundEffect = glowGroup;
  start->timeAlphaBg = 1;
  start->hB_Rectransform = s.hint;
  start->hB_moveTo = kHintAway;
  start->hB_timeMove = 1;
  start->SetEnabled(false);

  auto* victoryGroup = s.victory->gameObject()->AddComponent<CanvasGroup>();
  victoryGroup->SetAlpha(0);
  // Both result panels start transparent and at 0.6 of full size. Moving one to its place is
  // therefore not enough to show it; its alpha has to rise as well.
  s.victory->SetLocalScale({0.6f, 0.6f, 1});
  auto* victory = s.manager->AddComponent<game::m02_victoryAnim>();
  victory->winmusic = Resources::Load<AudioClip>(kWinMusic);
  victory->rBC_rectTransform = s.victory;
  victory->rBC_moveTo = kPanelOnScreen;
  victory->rBC_timeMove = 1;
  victory->rBC_canvasGroup = victoryGroup;
  victory->dimBg = s.dim;
  victory->SetEnabled(false);

  auto* defeatGroup = s.defeat->gameObject()->AddComponent<CanvasGroup>();
  defeatGroup->SetAlpha(0);
  s.defeat->SetLocalScale({0.6f, 0.6f, 1});
  auto* defeat = s.manager->AddComponent<game::m02_defeatAnim>();
  defeat->losemusic = Resources::Load<AudioClip>(kLoseMusic);
  defeat->hB_CanvasGroup = hintGroup;
  defeat->rBF_rectTransform = s.defeat;
  defeat->rBF_moveTo = kPanelOnScreen;
  defeat->rBF_timeMove = 1;
  defeat->rBF_canvasGroup = defeatGroup;
  defeat->dimBG = s.dim;
  defeat->SetEnabled(false);

  // Added last, when the rules and the presenters already have their fields.
  s.start->onClick.Add([rules] { rules->_startButtonDown(); }, rules);
}

}  // namespace content::puzzles
