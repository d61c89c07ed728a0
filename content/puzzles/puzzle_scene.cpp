/*
 * Builds the objects that the puzzle scenes share and hands back pointers to them in one
 * PuzzleScene record. BuildPuzzleScene comes first: it makes the camera, the sound player, the
 * canvas with its children, the result hooks and last the empty level manager. WinEffect and
 * ResultPresenters then read that record and add disabled components to the manager, so they can't
 * run before it. Picture, Caption and PuzzleButton are the small builders that the rest is made
 * of, here and for the pieces on the board.
 */
#include "content/puzzles/puzzle_scene.h"

#include "content/assets/data_assets.h"
#include "content/puzzles/pixel_camera.h"
#include "content/puzzles/puzzle_pictures.h"
#include "content/puzzles/puzzle_resources.h"
#include "content/ui/screen_builders.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets/resources.h"
#include "engine/core/world/world.h"
#include "engine/render/camera/camera.h"
#include "engine/render/particles/particle_system.h"
#include "game/puzzles/shared/m04_win_effect.h"
#include "game/puzzles/shared/m05_result_anims.h"
#include "game/puzzles/shared/sound_manager.h"

namespace content::puzzles {

using namespace engine;

namespace {

// Ink is for text on panels; orange marks the ad button of both result panels, green the start and
// Done buttons, red the one that gives up.
const Color kInk(0.2f, 0.16f, 0.12f, 1);
const Color kGreen(0.25f, 0.68f, 0.34f, 1);
const Color kOrange(0.96f, 0.58f, 0.14f, 1);
const Color kRed(0.84f, 0.3f, 0.26f, 1);

void BuildCamera() {
  GameObject* go = GameObject::Create("PuzzleCamera");
  go->SetTag("MainCamera");
  auto* camera = go->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetNearClipPlane(0.3f);
  camera->SetFarClipPlane(1000);
  camera->SetDepth(1);
  // Clearing only depth keeps the colours already drawn by a camera of lower depth, so they stay
  // visible wherever this one draws nothing.
  camera->SetClearFlags(CameraClearFlags::Depth);
  // The mask holds a single layer, so an object has to go through Pressable, or be put on that
  // layer otherwise, before this camera sees it.
  camera->SetCullingMask(LayerMask::Of({kPuzzleLayer}));
  go->AddComponent<PixelCamera>();
}

void BuildSoundPlayer() {
  GameObject* go = GameObject::Create("PuzzleSounds");
  go->SetTag(game::soundManager::kTag);
  go->AddComponent<AudioSource>()->SetPlayOnAwake(false);
  go->AddComponent<game::soundManager>();
}

RectTransform* RectOf(Component* c) { return c->gameObject()->GetComponent<RectTransform>(); }

// A panel that waits at `away` with a heading, a line and two buttons.
RectTransform* ResultPanel(const std::string& name, Transform* parent, Vector2 away, const std::string& heading,
                           const std::string& line, Text** lineLabel, Button** upper, const std::string& upperCaption,
                           Color upperColor, Button** lower, const std::string& lowerCaption, Color lowerColor) {
  // The panel is built at its waiting place; nothing here moves it on screen.
  Image* panel = Picture(name, parent, pictures::Panel(), away, {440, 430});
  panel->type = Image::Type::Simple;
  Transform* t = panel->transform();
  Caption("Heading", t, heading, {0, 150}, {400, 70}, 46, kInk);
  Text* text = Caption("Line", t, line, {0, 70}, {400, 70}, 36, Color(0.75f, 0.5f, 0.08f, 1));
  // The label is optional because only the victory line is needed later. The two button pointers
  // are written without a test, so callers must pass real addresses for them.
  if (lineLabel) *lineLabel = text;
  *upper = PuzzleButton("UpperButton", t, upperCaption, {0, -40}, {320, 96}, pictures::Button(name.c_str(), upperColor));
  *lower = PuzzleButton("LowerButton", t, lowerCaption, {0, -150}, {320, 96},
                        pictures::Button((name + "_lower").c_str(), lowerColor));
  return RectOf(panel);
}

}  // namespace

// Callers that stretch the image afterwards pass {} for both position and size.
Image* Picture(const std::string& name, Transform* parent, SpritePtr sprite, Vector2 position, Vector2 size) {
  auto* image = CreateUIObject<Image>(name, parent);
  image->SetSprite(std::move(sprite));
  auto* rect = RectOf(image);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return image;
}

Text* Caption(const std::string& name, Transform* parent, const std::string& text, Vector2 position, Vector2 size,
              float fontSize, Color color) {
  Text* label = ui::TextLabel(name, parent, position, size, fontSize, text, color);
  label->alignment = TextAnchor::MiddleCenter;
  // Labels lie over buttons and panels; as a raycast target, a label could take the press meant
  // for the button beneath it.
  label->raycastTarget = false;
  return label;
}

Button* PuzzleButton(const std::string& name, Transform* parent, const std::string& caption, Vector2 position,
                     Vector2 size, SpritePtr face) {
  Image* image = Picture(name, parent, std::move(face), position, size);
  auto* button = image->gameObject()->AddComponent<Button>();
  button->targetGraphic = image;
  // This must stay the first child of the button: BuildPuzzleScene finds the countdown label with
  // GetChild(0). Its box is as large as the face, raised by 4 units.
  Caption("Caption", image->transform(), caption, {0, 4}, size, 36, Color::white());
  return button;
}

void Pressable(GameObject* go) { go->SetLayer(kPuzzleLayer); }

ParticleSystem* OneShotParticles(const std::string& name, Transform* parent) {
  auto* particles = CreateUIObject(name, parent)->AddComponent<ParticleSystem>();
  particles->main().loop = false;
  particles->main().duration = 2;
  particles->main().playOnAwake = false;
  return particles;
}

void WinEffect(const PuzzleScene& s) {
  auto* win = s.manager->AddComponent<game::m04_winEffect>();
  // The particle object is created during this call, so when the pieces are already on the board
  // it comes after them among the board's children.
  win->_winEffect = OneShotParticles("WinEffect", s.board);
  win->SetEnabled(false);
}

void ResultPresenters(const PuzzleScene& s) {
  auto* victory = s.manager->AddComponent<game::m05_victoryAnim>();
  // Clips are looked up by name, so RegisterPuzzleResources has to have run in the current World
  // before this.
  victory->winmusic = Resources::Load<AudioClip>(kWinMusic);
  victory->rect_Victory = s.victory;
  // Both panels end at the same spot: victory comes down from y 1150 to 40, defeat comes up from
  // -1150 to 40. They also share the one dimming image, so the rules should enable one presenter
  // per result.
  victory->pos_Victory = kPanelOnScreen;
  victory->dimBG = s.dim;
  victory->SetEnabled(false);
  auto* defeat = s.manager->AddComponent<game::m05_defeatAnim>();
  defeat->losemusic = Resources::Load<AudioClip>(kLoseMusic);
  defeat->rect_Defeat = s.defeat;
  defeat->pos_Defeat = kPanelOnScreen;
  defeat->dimBG = s.dim;
  defeat->SetEnabled(false);
}

PuzzleScene BuildPuzzleScene(const PuzzleText& text, std::vector<game::PuzzleBackgrounds> backgrounds) {
  PuzzleScene s;
  // With no current World the layer just stays unnamed; the pieces and the camera use its number,
  // not its name.
  if (World* world = World::current()) world->layers().SetName(kPuzzleLayer, kPuzzleLayerName);
  BuildCamera();
  BuildSoundPlayer();

  s.canvas = ui::ScreenCanvas("PuzzleCanvas", kPuzzleCanvasOrder);
  Transform* canvas = s.canvas->transform();

  // The background (the first table entry's picture until the level's is chosen) and its look.
  Image* background = Picture("Background", canvas, backgrounds.empty() ? pictures::Street(0) : backgrounds.front().bgSprite,
                              {}, {});
  ui::Stretch(background->gameObject());
  GameObject* board = CreateUIObject("Board", canvas);
  ui::Stretch(board);
  s.board = board->transform();
  Image* night = Picture("NightLook", canvas, pictures::Plain(), {}, {});
  night->SetColor(Color(0.08f, 0.1f, 0.3f, 0.45f));
  // The night look covers the whole canvas, so it must let presses through to what lies under it.
  night->raycastTarget = false;
  ui::Stretch(night->gameObject());
  s.nightLook = night->gameObject();

  GameObject* looks = GameObject::Create("Looks");
  s.looks = looks->AddComponent<game::customBackground>();
  s.looks->dataLevel = Assets::Load<game::DeliveryDataTransferObj>(kDeliveryData);
  s.looks->nightMode = s.nightLook;
  // The table is moved only here, because the background picture above still reads its first
  // entry. After this line the parameter must not be used; the looks own the table.
  s.looks->background = std::move(backgrounds);
  auto* change = background->gameObject()->AddComponent<game::changeBackground>();
  change->customSkin = s.looks;

  // The hint board, the start button (its caption is the countdown once started), the dimming.
  Image* hint = Picture("HintBoard", canvas, pictures::Panel(), kHintOnScreen, {500, 190});
  Caption("Title", hint->transform(), text.title, {0, 58}, {460, 60}, 42, kInk);
  s.hintText = Caption("Instructions", hint->transform(), text.instructions, {0, -22}, {470, 110}, 25, kInk);
  s.hint = RectOf(hint);
  s.start = PuzzleButton("StartButton", canvas, "START", kStartOnScreen, kStartSize, pictures::Button("start", kGreen));
  s.startRect = RectOf(s.start);
  // The countdown is the start button's own caption, fetched as its first child, so writing the
  // count replaces the word START. It is then enlarged from the buttons' usual 36 to 44.
  s.countdown = s.start->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
  s.countdown->fontSize = 44;

  s.dim = Picture("Dim", canvas, pictures::Plain(), {}, {});
  s.dim->SetColor(Color(0, 0, 0, 0.55f));
  ui::Stretch(s.dim->gameObject());
  // Only the Image is switched off, its object stays active. The result presenters receive this
  // same Image as dimBG.
  s.dim->SetEnabled(false);

  // Filled in by the victory panel and handed to x2Cash below as its result text. The defeat panel
  // passes nullptr, as its line is not needed again.
  Text* cashLabel = nullptr;
  s.victory = ResultPanel("VictoryPanel", canvas, kVictoryAway, "Well done!", "+2,000", &cashLabel, &s.doubleCash,
                          "x2 cash (ad)", kOrange, &s.done, "Done", kGreen);
  s.defeat = ResultPanel("DefeatPanel", canvas, kDefeatAway, "Time's up!", "Try once more?", nullptr, &s.again,
                         "Play again (ad)", kOrange, &s.failed, "Give up", kRed);

  GameObject* result = GameObject::Create("TestPuzzle");
  s.result = result->AddComponent<game::TestPuzzle>();
  s.result->deliveryDataTransferObj = Assets::Load<game::DeliveryDataTransferObj>(kDeliveryData);
  s.x2 = s.doubleCash->gameObject()->AddComponent<game::x2Cash>();
  s.x2->resultText = cashLabel;
  // The same amount as the "+2,000" written on the victory panel. The two are separate literals,
  // so change them together.
  s.x2->cashReward = 2000;
  s.replay = s.again->gameObject()->AddComponent<game::playAgain>();

  // The handlers capture copies of these component pointers. Capturing the local record by
  // reference would leave them dangling once it is returned.
  game::TestPuzzle* hooks = s.result;
  game::x2Cash* x2 = s.x2;
  game::playAgain* replay = s.replay;
  s.done->onClick.Add([hooks] { hooks->_PuzzleDone(); }, hooks);
  s.failed->onClick.Add([hooks] { hooks->_PuzzleFailed(); }, hooks);
  s.doubleCash->onClick.Add([x2] { x2->_x2RewardPuzzle_btnDown(); }, x2);
  s.again->onClick.Add([replay] { replay->_playAgain_btnDown(); }, replay);

  // Created without components: the rules, the start animation and the result presenters are added
  // by later calls that take the record.
  s.manager = GameObject::Create("LevelManager");
  return s;
}

}  // namespace content::puzzles
