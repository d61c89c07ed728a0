/*
 * Builds the cat-paw scene from the back of the picture to the front: the common puzzle frame,
 * then the kitchen, the cat, the table with the food, and the paws. One component holds the lists
 * of skins, and each picture made through Skinned points back to it and says which kind of skin it
 * wears. The level rules come after the paws, because they take the finished list of them, and the
 * start button is then tied to the rules. Controllers and sounds are loaded from Resources by key,
 * so RegisterPuzzleResources has to run first.
 */
#include "content/puzzles/m07_scene.h"

#include "content/puzzles/cat_paw_look.h"
#include "content/puzzles/kitchen_pictures.h"
#include "content/puzzles/puzzle_background_tables.h"
#include "content/puzzles/puzzle_pictures.h"
#include "content/puzzles/puzzle_resources.h"
#include "content/puzzles/puzzle_scene.h"
#include "content/ui/screen_builders.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets/resources.h"
#include "engine/physics2d/box_collider2d.h"
#include "game/puzzles/cat_paw/m07_cat.h"
#include "game/puzzles/cat_paw/m07_level_manager.h"
#include "game/puzzles/cat_paw/m07_paws.h"
#include "game/puzzles/cat_paw/m07_skins.h"
#include "game/puzzles/shared/m05_move.h"
#include "game/puzzles/shared/m05_result_anims.h"

namespace content::puzzles {

using namespace engine;

namespace {

constexpr Vector2 kTable{0, -60};
constexpr Vector2 kFoodOnTable{0, 125};
constexpr float kCatY = 115;
// Rest places in the kitchen's coordinates. The loop that makes the paws runs once for each entry,
// so adding a place here adds a paw.
constexpr Vector2 kPawRests[] = {{-200, 75}, {200, 75}, {-95, 150}};

GameObject* Point(const char* name, Transform* parent, Vector2 at) {
  GameObject* go = CreateUIObject(name, parent);
  go->GetComponent<RectTransform>()->SetAnchoredPosition(at);
  return go;
}

Image* Skinned(const char* name, Transform* parent, SpritePtr first, Vector2 at, Vector2 size, game::m07_customSkins* skins,
               game::M07_SpriteChange target) {
  Image* image = Picture(name, parent, std::move(first), at, size);
  // The pictures overlap, so by default they let presses through to whatever lies beneath them.
  image->raycastTarget = false;
  auto* change = image->gameObject()->AddComponent<game::m07_changeSprites>();
  change->customSkin = skins;
  change->targetSprite = target;
  return image;
}

}  // namespace

void BuildCatPawScene(Scene&) {
  // The table is checked before it is moved into the scene and before the first object is made, so
  // a missing level or a wrong night mark throws with nothing half built.
  std::vector<game::PuzzleBackgrounds> backgrounds = BackgroundsFor(kCatPawScene);
  CheckBackgrounds(kCatPawScene, backgrounds);
  PuzzleScene s = BuildPuzzleScene({"Guard the food!",
                                    "The cat wants the food on the table.\n"
                                    "Tap its paws away until the time is up!"},
                                   std::move(backgrounds));
  s.canvas->SetName("Canvas");  // the paws find the food by path

  GameObject* setting = GameObject::Create("SETTING");
  auto* skins = setting->AddComponent<game::m07_customSkins>();
  // The lists are filled before the pictures below are made, since those take their first sprites
  // with front(), which needs a list that is not empty.
  skins->cats = CatPawSkins();
  skins->hand = PawSkins();
  skins->food = CatPawFoods();
  skins->background = CatPawWalls();
  skins->tables = CatPawTables();

  // The kitchen, over the street and under the board.
  Image* kitchen = Skinned("background", s.canvas->transform(), skins->background.front(), {}, {}, skins,
                           game::M07_SpriteChange::background);
  ui::Stretch(kitchen->gameObject());
  kitchen->transform()->SetSiblingIndex(1);
  Transform* room = kitchen->transform();

  // The cat prowls to and fro behind the table.
  Image* cat = Skinned("Cat", room, skins->cats.front().catSprites[2], {0, kCatY}, {150, 130}, skins, game::M07_SpriteChange::cat);
  GameObject* catGo = cat->gameObject();
  // The tail has to be a child of the cat with exactly this name: the cat controller's clips show
  // and hide it by that path.
  Skinned(kCatTail, cat->transform(), skins->cats.front().catSprites[pictures::kCatTailFrame], {62, 40}, {34, 84}, skins,
          game::M07_SpriteChange::cat);
  auto* walk = catGo->AddComponent<game::m05_move>();
  // Both ends share kCatY, so the path is level, and the cat starts midway between them at x = 0.
  walk->_points = {Point("CatLeft", room, {-130, kCatY}), Point("CatRight", room, {130, kCatY})};
  walk->_isMoveLoop = true;
  walk->_speed = 70;
  catGo->AddComponent<Animator>()->SetController(Resources::Load<AnimatorController>(kCatController));
  auto* meow = catGo->AddComponent<AudioSource>();
  meow->SetClip(Resources::Load<AudioClip>(kMeowSound));
  // Off, so that the meow waits to be played instead of sounding as the scene opens.
  meow->SetPlayOnAwake(false);
  auto* catRules = catGo->AddComponent<game::m07_catMove>();
  catRules->_timeIdle = 2;
  Image* happy = Picture("Happy", cat->transform(), pictures::Glow(), {0, 70}, {80, 80});
  happy->SetColor(Color(1, 0.85f, 0.3f, 1));
  happy->gameObject()->SetActive(false);
  Image* angry = Picture("Angry", cat->transform(), pictures::Glow(), {0, 70}, {80, 80});
  angry->SetColor(Color(0.95f, 0.25f, 0.2f, 1));
  angry->gameObject()->SetActive(false);
  catRules->_happyMotion = happy->gameObject();
  catRules->_angryMotion = angry->gameObject();

  // The table and the food on it.
  Image* table = Skinned("table", room, skins->tables.front(), kTable, {480, 240}, skins, game::M07_SpriteChange::table);
  Image* food = Skinned("food", table->transform(), skins->food.front(), kFoodOnTable, {120, 70}, skins, game::M07_SpriteChange::food);
  food->gameObject()->SetTag(game::m07_handMove::kFoodTag);
  auto* plate = food->gameObject()->AddComponent<BoxCollider2D>();
  // Smaller than the 120 by 70 picture by 15 at each side and 13 above and below, so a paw must
  // come over the food's edge to touch it.
  plate->SetSize({90, 44});
  plate->SetIsTrigger(true);
  // The food is placed relative to the table but the paws move in the room, so the two offsets are
  // added: (0, -60) + (0, 125) = (0, 65).
  const Vector2 foodAt = kTable + kFoodOnTable;

  // The paws, sent out by the rules.
  std::vector<Ref<GameObject>> paws;
  int n = 0;
  for (Vector2 rest : kPawRests) {
    const std::string name = "Paw" + std::to_string(n++);
    // The two ends of the path are the room's children and not the paw's, so they stay put while
    // the paw moves between them.
    GameObject* from = Point("PawRest", room, rest);
    GameObject* to = Point("PawFood", room, foodAt);
    Image* paw = Skinned(name.c_str(), room, skins->hand.front().handSprite.front(), rest, {60, 110}, skins,
                         game::M07_SpriteChange::catHand);
    GameObject* go = paw->gameObject();
    Pressable(go);
    auto* reach = go->AddComponent<BoxCollider2D>();
    reach->SetSize({54, 100});
    reach->SetIsTrigger(true);
    go->AddComponent<game::m07_pointMouseDown>();
    Image* bonk = Picture("Bonk", paw->transform(), pictures::Glow(), {0, 40}, {90, 90});
    bonk->SetColor(Color(1, 1, 0.6f, 1));
    bonk->raycastTarget = false;
    bonk->gameObject()->SetActive(false);
    auto* move = go->AddComponent<game::m07_handMove>();
    move->points = {from, to};
    move->_minSpeed = 45;
    move->_maxSpeed = 75;
    move->_effectHit = bonk->gameObject();
    // Switched off once it is set up; the rules reach it through the list, not by a search of the
    // scene.
    go->SetActive(false);
    paws.push_back(go);
  }

  auto* rules = s.manager->AddComponent<game::m07_levelManager>();
  rules->_gameTime = 20;
  rules->pussyHand = paws;
  rules->_timeToActiveRandomHand = 2;
  WinEffect(s);

  StartAnimation<game::m07_startAnim>(s);
  ResultPresenters(s);

  // The callback keeps a bare pointer to the rules, so they must still exist whenever the button
  // is pressed.
  s.start->onClick.Add([rules] { rules->_startButtonDown(); }, rules);
}

}  // namespace content::puzzles
