/*
 * Builds the road-repair puzzle as pictures with colliders, animators and game scripts, then wires
 * them to one m01_levelManagers component. Each helper makes one prop under the board and returns
 * the object or component that the build function goes on to connect. Two steps depend on order:
 * the rules exist before the hole, whose animation keeps a pointer to them, and the filled shovel
 * exists before the empty one, which holds a pointer to it. The start, victory and defeat
 * presenters begin disabled, and a click on the start button calls _startBtn on the rules.
 */
#include "content/puzzles/m01_scene.h"

#include "content/puzzles/puzzle_background_tables.h"
#include "content/puzzles/puzzle_pictures.h"
#include "content/puzzles/puzzle_resources.h"
#include "content/puzzles/puzzle_scene.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets/resources.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/puzzles/road_repair/m01_hole_anim.h"
#include "game/puzzles/road_repair/m01_level_managers.h"
#include "game/puzzles/road_repair/m01_move_object.h"
#include "game/puzzles/road_repair/m01_presenters.h"
#include "game/puzzles/road_repair/m01_road_roller.h"
#include "game/puzzles/road_repair/m01_shovel.h"

namespace content::puzzles {

using namespace engine;

namespace {

// The work site, in canvas units from the screen's centre. The roller slides along x + y = -20,
// which crosses the hole.
constexpr Vector2 kRoad{0, -60};
constexpr Vector2 kHole{40, -60};
constexpr Vector2 kHoleSize{150, 98};
constexpr Vector2 kFence{40, 10};
constexpr Vector2 kSandPile{150, 170};
// Shared by the empty and the filled shovel, so that the filled one comes out in the same place.
constexpr Vector2 kShovel{60, 185};
constexpr Vector2 kShovelSize{56, 132};
// The sum has to match the hole's: -150 + 130 and 40 - 60 both give -20. Move one of the two
// points alone and the roller's line misses the hole's centre.
constexpr Vector2 kRoller{-150, 130};
constexpr Vector2 kRollerSize{150, 112};

AnimatorControllerPtr Controller(const char* name) { return Resources::Load<AnimatorController>(name); }

GameObject* Sand(Transform* board) {
  Image* pile = Picture("SandPile", board, pictures::SandPile(), kSandPile, {180, 110});
  pile->raycastTarget = false;
  pile->gameObject()->AddComponent<Animator>()->SetController(Controller(kSandController));
  pile->gameObject()->AddComponent<game::m01_sandAnim>();
  return pile->gameObject();
}

GameObject* Hole(Transform* board, game::m01_levelManagers* rules) {
  Image* hole = Picture("Hole", board, pictures::Hole(), kHole, kHoleSize);
  hole->raycastTarget = false;
  GameObject* go = hole->gameObject();
  go->SetTag("hole");
  auto* area = go->AddComponent<BoxCollider2D>();
  // The trigger is 105 by 58.8 units against a picture of 150 by 98, so touching the drawn rim is
  // not yet meeting the hole.
  area->SetSize({kHoleSize.x * 0.7f, kHoleSize.y * 0.6f});
  area->SetIsTrigger(true);
  go->AddComponent<CanvasGroup>();
  go->AddComponent<Animator>()->SetController(Controller(kHoleController));
  go->AddComponent<game::m01_holeAnim>()->lvmngScript = rules;
  return go;
}

// The filled shovel: hidden until a tap, dragged freely, pours on the hole.
GameObject* FilledShovel(Transform* board) {
  Image* shovel = Picture("FilledShovel", board, pictures::Shovel(true), kShovel, kShovelSize);
  shovel->raycastTarget = false;
  GameObject* go = shovel->gameObject();
  Pressable(go);
  auto* blade = go->AddComponent<BoxCollider2D>();
  blade->SetSize(kShovelSize);
  blade->SetIsTrigger(true);
  go->AddComponent<Animator>()->SetController(Controller(kShovelController));
  go->AddComponent<game::m01_moveObject>();
  go->AddComponent<game::m01_shovelAnim>();
  // The object is switched off as a whole, so its collider and scripts stay idle until it is
  // activated.
  go->SetActive(false);
  return go;
}

GameObject* EmptyShovel(Transform* board, GameObject* filled) {
  Image* shovel = Picture("EmptyShovel", board, pictures::Shovel(false), kShovel, kShovelSize);
  shovel->raycastTarget = false;
  GameObject* go = shovel->gameObject();
  Pressable(go);
  auto* area = go->AddComponent<CircleCollider2D>();
  // A radius of 70 reaches well past the picture's half width of 28, which makes the thin shovel
  // easy to tap.
  area->SetRadius(70);
  area->SetIsTrigger(true);
  go->AddComponent<game::m01_touch>();
  go->AddComponent<game::m01_activeShovel>()->_sandShovel = filled;
  return go;
}

// The roller's trigger is off until the hole is full.
game::m01_roadRoller1* Roller(Transform* board) {
  Image* body = Picture("Roller", board, pictures::Roller(), kRoller, kRollerSize);
  body->raycastTarget = false;
  GameObject* go = body->gameObject();
  go->SetTag("roller");
  Pressable(go);
  // A child of the body, so its place counts from the roller's centre and it travels with the
  // roller.
  Image* drum = Picture("Drum", go->transform(), pictures::RollerDrum(), {-28, -26}, {62, 62});
  drum->raycastTarget = false;
  // Its one collider is what the pointer presses and what meets the hole, so the roller can be
  // taken only once the hole is full.
  auto* roll = go->AddComponent<PolygonCollider2D>();
  // Points count from the roller's centre. They span 140 by 92 units inside a 150 by 112 picture,
  // and the top edge stops at 40 where the picture goes on to 56.
  roll->SetPoints({{-70, -52}, {70, -52}, {70, 40}, {-70, 40}});
  roll->SetIsTrigger(true);
  roll->SetEnabled(false);
  go->AddComponent<Animator>()->SetController(Controller(kRollerController));
  // The filled shovel carries the same script with this flag left alone; the flag separates the
  // roller's guided slide from the shovel's free drag.
  go->AddComponent<game::m01_moveObject>()->_roadRollerMovement = true;
  auto* sound = go->AddComponent<AudioSource>();
  sound->SetClip(Resources::Load<AudioClip>(kRollerSound));
  sound->SetPlayOnAwake(false);
  return go->AddComponent<game::m01_roadRoller1>();
}

// The pours and passes, on the board above the start button, so the result dims them too.
Text* Progress(Transform* board, const char* name, SpritePtr icon, Vector2 at, const char* start) {
  Image* back = Picture(name, board, pictures::Panel(), at, {150, 64});
  back->raycastTarget = false;
  // Places are relative to the panel. The icon covers x from -60 to -20 and the count from -21 to
  // 69, so the two just meet inside the panel's 75 to each side.
  Image* mark = Picture("Icon", back->transform(), std::move(icon), {-40, 0}, {40, 48});
  mark->raycastTarget = false;
  return Caption("Count", back->transform(), start, {24, 0}, {90, 56}, 34, Color(0.2f, 0.16f, 0.12f, 1));
}

}  // namespace

void BuildRoadRepairScene(Scene&) {
  std::vector<game::PuzzleBackgrounds> looks = BackgroundsFor(kRoadRepairScene);
  // The list is checked before BuildPuzzleScene takes it by move; looks must not be read after
  // that call.
  CheckBackgrounds(kRoadRepairScene, looks);
  PuzzleScene s = BuildPuzzleScene({"Fix the road!",
                                    "Tap the shovel to fill it,\n"
                                    "pour the sand into the hole,\n"
                                    "then roll it smooth with the roller."},
                                   std::move(looks));
  Transform* board = s.board;

  auto* rules = s.manager->AddComponent<game::m01_levelManagers>();
  // Both totals are repeated as text in the counters below, "0/3" and "0/4", so change them
  // together.
  rules->_sandRequired = 3;
  rules->_rollRequired = 4;
  rules->_timeRequired = 30;

  Image* road = Picture("Road", board, pictures::Road(), kRoad, {540, 122});
  road->raycastTarget = false;
  rules->_fence = Picture("Fence", board, pictures::Fence(), kFence, {150, 90})->gameObject();
  rules->_hole = Hole(board, rules);
  rules->_sand = Sand(board);
  GameObject* filled = FilledShovel(board);
  rules->_shovel = EmptyShovel(board, filled);
  // EmptyShovel needs the filled shovel's pointer, so the filled one was made first and came
  // earlier in child order. This puts it after the empty one. The roller, added next, still
  // follows it.
  filled->transform()->SetAsLastSibling();
  rules->roadRollerScript = Roller(board);

  GameObject* effect = CreateUIObject("WinEffect", board);
  auto* particles = effect->AddComponent<ParticleSystem>();
  // A single run of 2 seconds that waits for a call; with playOnAwake on it would go off as the
  // scene opens.
  particles->main().loop = false;
  particles->main().duration = 2;
  particles->main().playOnAwake = false;
  rules->_winEffect = particles;

  auto* start = s.manager->AddComponent<game::m01_startAni>();
  start->hint_Rect = s.hint;
  start->hint_pos = kHintAway;
  start->startBtn_Rect = s.startRect;
  start->startBtn_pos = kStartPlaying;
  start->startBtn_size = {200, 90};
  start->_timeTxt = s.countdown;
  start->_sandTxt = Progress(board, "Pours", pictures::Shovel(true), {-170, -250}, "0/3");
  start->_rollerTxt = Progress(board, "Passes", pictures::Roller(), {170, -250}, "0/4");
  // The fields are filled and the component is switched off, so the presenter stays idle until it
  // is enabled. The victory and defeat presenters follow the same pattern.
  start->SetEnabled(false);

  auto* victory = s.manager->AddComponent<game::m01_victoryAnim>();
  victory->victory_Rect = s.victory;
  victory->victory_pos = kPanelOnScreen;
  victory->dimBG = s.dim;
  victory->winmusic = Resources::Load<AudioClip>(kWinMusic);
  victory->SetEnabled(false);

  auto* defeat = s.manager->AddComponent<game::m01_defeatAnim>();
  defeat->defeat_rect = s.defeat;
  defeat->defeat_pos = kPanelOnScreen;
  defeat->dimBG = s.dim;
  defeat->losemusic = Resources::Load<AudioClip>(kLoseMusic);
  defeat->SetEnabled(false);

  // The lambda holds a plain pointer, so the rules have to live as long as the button can be
  // clicked.
  s.start->onClick.Add([rules] { rules->_startBtn(); }, rules);
}

}  // namespace content::puzzles
