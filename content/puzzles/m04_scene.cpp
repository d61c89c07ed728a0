/*
 * Builds the robber puzzle from two running figures, a baton and a timing bar with a throw button.
 * One m04_customSkins object holds the backgrounds and characters, and it must exist before the
 * thrower, the baton and the button's pictures, which take their first sprites from its front
 * character. The button's m04_tapCheck is shared with the marker's m04_checkCorrect, which also
 * holds the baton; the baton in turn holds the hand it leaves from and the target on the robber.
 * The rules get the bar and the throw button, and a click on the start button calls them.
 */
#include "content/puzzles/m04_scene.h"

#include "content/puzzles/figure_pictures.h"
#include "content/puzzles/puzzle_background_tables.h"
#include "content/puzzles/puzzle_pictures.h"
#include "content/puzzles/puzzle_resources.h"
#include "content/puzzles/puzzle_scene.h"
#include "content/puzzles/robber_look.h"
#include "content/assets/data_assets.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets/resources.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/particles/particle_system.h"
#include "game/puzzles/robber/m04_bar.h"
#include "game/puzzles/robber/m04_figures.h"
#include "game/puzzles/robber/m04_level_manager.h"
#include "game/puzzles/robber/m04_presenters.h"
#include "game/puzzles/robber/m04_skins.h"
#include "game/puzzles/shared/m04_win_effect.h"
#include "game/puzzles/shared/m05_move.h"

namespace content::puzzles {

using namespace engine;

namespace {

// The robber's and the thrower's pictures are both 130 high, so a centre at -95 puts their feet at
// -160. A figure of another height needs its own centre to stand on the same line.
constexpr float kGround = -95;  // the figures' centres; their feet on the pavement
constexpr Vector2 kRobberStart{-40, kGround};
constexpr Vector2 kCorner{200, kGround};
constexpr Vector2 kThrowerStart{-150, kGround};
// With this offset the thrower's picture starts at x -225 and ends at 125, while the robber stops
// at 200.
constexpr float kThrowerReach = 75;
constexpr Vector2 kBarAway{0, -760};
constexpr Vector2 kBarPlaying{0, -300};
// Half the marker's path. The bar's picture is 2 * 215 + 30 = 460 wide, which leaves 15 units past
// each end, enough for half of the 12-unit marker.
constexpr float kBarHalf = 215;
// At 150 the 70-unit zone covers 115 to 185, within the path's end at 215. A place beyond 180 to
// either side would push part of the zone off the path.
constexpr float kZonePlaces[] = {-150, -75, 0, 75, 150};

AnimatorControllerPtr Controller(const char* name) { return Resources::Load<AnimatorController>(name); }

// An empty object that serves as a position. The place is relative to the parent, so a point under
// a moving object moves with it.
GameObject* Point(const char* name, Transform* parent, Vector2 at) {
  GameObject* go = CreateUIObject(name, parent);
  go->GetComponent<RectTransform>()->SetAnchoredPosition(at);
  return go;
}

BoxCollider2D* Area(GameObject* go, Vector2 size) {
  auto* area = go->AddComponent<BoxCollider2D>();
  area->SetSize(size);
  area->SetIsTrigger(true);
  return area;
}

// Callers list the starting place first and the destination second.
game::m05_move* Mover(GameObject* go, std::vector<Ref<GameObject>> points, float speed) {
  auto* move = go->AddComponent<game::m05_move>();
  move->_points = std::move(points);
  move->_speed = speed;
  return move;
}

game::m04_customSkins* Setting(const PuzzleScene& s, std::vector<game::PuzzleBackgrounds> looks) {
  GameObject* go = GameObject::Create(game::m04_customSkins::kObjectName);
  auto* skins = go->AddComponent<game::m04_customSkins>();
  skins->dataLevel = Assets::Load<game::DeliveryDataTransferObj>(kDeliveryData);
  skins->nightMode = s.nightLook;
  skins->background = std::move(looks);
  skins->characters = RobberPuzzleSkins();
  return skins;
}

}  // namespace

void BuildRobberScene(Scene&) {
  std::vector<game::PuzzleBackgrounds> looks = BackgroundsFor(kRobberScene);
  CheckBackgrounds(kRobberScene, looks);
  // The list is passed without std::move, unlike in the other scenes, because Setting needs it
  // again below.
  PuzzleScene s = BuildPuzzleScene({"Stop the robber!",
                                    "Tap THROW while the marker is in the green zone.\n"
                                    "Three hits before the time runs out!"},
                                   looks);
  Transform* board = s.board;
  // SETTING chooses the background and the night look here, with the skin.
  Object::DestroyImmediate(s.looks->gameObject());
  // Found by name and used directly, so the canvas must have a child called Background.
  Transform* background = s.canvas->transform()->Find("Background");
  if (auto* shared = background->gameObject()->GetComponent<game::changeBackground>()) Object::DestroyImmediate(shared);
  // The last use of looks, hence the move.
  game::m04_customSkins* skins = Setting(s, std::move(looks));
  auto* backdrop = background->gameObject()->AddComponent<game::m04_changeSprites>();
  backdrop->customSkin = skins;
  backdrop->_bg = true;

  // The robber runs to the corner and stands there.
  GameObject* start = Point("RobberStart", board, kRobberStart);
  GameObject* corner = Point("Corner", board, kCorner);
  Image* robberPicture = Picture("Robber", board, pictures::Robber(), kRobberStart, {100, 130});
  robberPicture->raycastTarget = false;
  GameObject* robber = robberPicture->gameObject();
  // The tag constant belongs to m04_batonFly, so the robber and the baton's script share one
  // string.
  robber->SetTag(game::m04_batonFly::kRobberTag);
  Area(robber, {70, 120});
  robber->AddComponent<Animator>()->SetController(Controller(kRobberController));
  // The robber has 240 units to cover at speed 60 and the thrower's point 350 at 90. The ratios
  // are 4 and about 3.9, so at steady speed both need nearly the same time; changing one speed or
  // start alone pulls the pair apart.
  Mover(robber, {start, corner}, 60);
  robber->AddComponent<game::m04_robber>();
  // A child of the robber, so the baton's goal keeps up with him as he runs.
  GameObject* target = Point("Target", robber->transform(), {0, 10});

  // The thrower: her mover's point ends at the corner, her picture stands beside it.
  GameObject* thrower = Point("Grandma", board, kThrowerStart);
  GameObject* throwerStart = Point("GrandmaStart", board, kThrowerStart);
  Mover(thrower, {throwerStart, corner}, 90);
  auto* bonk = thrower->AddComponent<AudioSource>();
  bonk->SetClip(Resources::Load<AudioClip>(kBonkSound));
  bonk->SetPlayOnAwake(false);
  Image* figure = Picture(kThrowerPicture, thrower->transform(), skins->characters.front().characterSprites.front(),
                          {-kThrowerReach, 0}, {90, 130});
  figure->raycastTarget = false;
  auto* frames = figure->gameObject()->AddComponent<game::m04_changeSprites>();
  frames->customSkin = skins;
  frames->_character = true;
  // Under the picture, so both offsets add up: -75 + 20 = -55 sideways from the moving point, and
  // 40 up.
  GameObject* hand = Point("Hand", figure->transform(), {20, 40});
  thrower->AddComponent<Animator>()->SetController(Controller(kThrowerController));
  auto* grandma = thrower->AddComponent<game::m04_grandma>();
  grandma->m_robber = robber;

  // The baton, hidden until a throw.
  Image* batonPicture = Picture("Baton", board, skins->characters.front().characterSprites[7], kThrowerStart, {64, 64});
  batonPicture->raycastTarget = false;
  GameObject* baton = batonPicture->gameObject();
  auto* batonSprite = baton->AddComponent<game::m04_changeSprites>();
  batonSprite->customSkin = skins;
  batonSprite->_weapon = true;
  auto* edge = baton->AddComponent<PolygonCollider2D>();
  // A diamond reaching 26 units from the centre, a little inside the picture's half size of 32.
  edge->SetPoints({{-26, 0}, {0, 26}, {26, 0}, {0, -26}});
  edge->SetIsTrigger(true);
  baton->AddComponent<Animator>()->SetController(Controller(kBatonController));
  auto* hitSound = baton->AddComponent<AudioSource>();
  hitSound->SetClip(Resources::Load<AudioClip>(kBatonHitSound));
  hitSound->SetPlayOnAwake(false);
  auto* fly = baton->AddComponent<game::m04_batonFly>();
  fly->startPoints = hand;
  fly->correctPoints = target;
  fly->_time = 0.4f;
  baton->SetActive(false);

  // The timing bar, waiting below the screen; the throw button under it, hidden.
  Image* bar = Picture("TimingBar", board, pictures::Plain(), kBarAway, {2 * kBarHalf + 30, 44});
  bar->SetColor(Color(0.25f, 0.22f, 0.3f, 0.9f));
  bar->raycastTarget = false;
  Transform* barT = bar->transform();
  // Ends, zone and marker are children of the bar, so their places along it hold while it slides
  // in.
  GameObject* barStart = Point("BarStart", barT, {-kBarHalf, 0});
  GameObject* barEnd = Point("BarEnd", barT, {kBarHalf, 0});
  std::vector<Ref<GameObject>> places;
  for (float x : kZonePlaces) places.push_back(Point("ZonePlace", barT, {x, 0}));
  Image* zone = Picture("Zone", barT, pictures::Plain(), {kZonePlaces[2], 0}, {70, 44});
  zone->SetColor(Color(0.35f, 0.8f, 0.4f, 1));
  zone->raycastTarget = false;
  zone->gameObject()->SetTag(game::m04_checkCorrect::kZoneTag);
  Area(zone->gameObject(), {70, 44});
  zone->gameObject()->AddComponent<game::m04_randomCorrectPoint>()->points = places;

  // Also a child of the bar, so it comes up with it: with the bar at -300 the button is centred at
  // -405. Its hiding is separate, done by deactivating it below.
  Button* tap = PuzzleButton("TapButton", barT, "THROW!", {0, -105}, {250, 96}, pictures::Button("throw", Color(0.86f, 0.36f, 0.3f, 1)));
  auto* tapCheck = tap->gameObject()->AddComponent<game::m04_tapCheck>();
  tap->onClick.Add([tapCheck] { tapCheck->_down(); }, tapCheck);
  Image* icon = Picture("Weapon", tap->transform(), skins->characters.front().characterSprites[7], {95, 0}, {54, 54});
  icon->raycastTarget = false;
  icon->gameObject()->AddComponent<game::m04UI_changeSprites>()->_weapon = true;
  Image* portrait = Picture("Portrait", tap->transform(), skins->characters.front().characterSprites[4], {-95, 0}, {48, 70});
  portrait->raycastTarget = false;
  portrait->gameObject()->AddComponent<game::m04UI_changeSprites>()->_character = true;
  tap->gameObject()->SetActive(false);

  Image* marker = Picture("Marker", barT, pictures::Plain(), {-kBarHalf, 0}, {12, 66});
  marker->SetColor(Color(1, 0.95f, 0.85f, 1));
  marker->raycastTarget = false;
  // The marker's area is 10 wide and the zone's 70, so they overlap while their centres are less
  // than 40 apart. With the zone at 75 that is a marker between 35 and 115.
  Area(marker->gameObject(), {10, 60});
  auto* check = marker->gameObject()->AddComponent<game::m04_checkCorrect>();
  check->_startPoint = barStart;
  check->_endPoint = barEnd;
  check->_speed = 320;
  check->tapCheckScript = tapCheck;
  check->batonFly = baton;

  // The night look tints the figures.
  s.nightLook->AddComponent<game::m04_changeColor>()->listObjectNeedChangeColor = {robber, figure->gameObject(), baton};

  auto* rules = s.manager->AddComponent<game::m04_levelManager>();
  // The same limit goes into two fields, so change them together. The three hits are also named in
  // the hint text.
  rules->_requireTime = 20;
  rules->i_requireTime = 20;
  rules->_requireHit = 3;
  rules->m_playAgain = s.replay;
  rules->_barUI = bar->gameObject();
  rules->_btnCheckDown = tap->gameObject();
  s.replay->SetEnabled(false);

  WinEffect(s);

  auto* whistle = s.manager->AddComponent<AudioSource>();
  whistle->SetClip(Resources::Load<AudioClip>(kStartWhistle));
  whistle->SetPlayOnAwake(false);
  auto* startAnim = StartAnimation<game::m04_startAnim>(s);
  // StartAnimation returns the presenter so that the scene can add its own part, here the bar's
  // rise from -760 to -300.
  startAnim->rect_barUI = bar->gameObject()->GetComponent<RectTransform>();
  startAnim->pos_barUI = kBarPlaying;

  auto* victory = s.manager->AddComponent<game::m04_victoryAnim>();
  victory->rect_Victory = s.victory;
  victory->pos_Victory = kPanelOnScreen;
  victory->winmusic = Resources::Load<AudioClip>(kWinMusic);
  victory->dimBG = s.dim;
  victory->SetEnabled(false);
  auto* defeat = s.manager->AddComponent<game::m04_defeatAnim>();
  defeat->rect_Defeat = s.defeat;
  defeat->pos_Defeat = kPanelOnScreen;
  defeat->loseMusic = Resources::Load<AudioClip>(kLoseMusic);
  defeat->dimBG = s.dim;
  defeat->SetEnabled(false);

  s.start->onClick.Add([rules] { rules->_startBtnDown(); }, rules);
}

}  // namespace content::puzzles
