/*
 * Builds the road-crossing puzzle: a walker goes up across two lanes while three cars drive along
 * them. Car makes each car from a CarPlan and adds its beams to a shared list; that list and the
 * list of tinted objects then go to the night look. Walkers, car skins and house looks are lists
 * whose first entry gives the opening sprites, so the sprites are read before the list is moved to
 * its owner. The rules and the walker's script point at each other, and a click on the start
 * button calls the rules.
 */
#include "content/puzzles/m05_scene.h"

#include "content/assets/data_assets.h"
#include "content/puzzles/puzzle_background_tables.h"
#include "content/puzzles/puzzle_pictures.h"
#include "content/puzzles/puzzle_resources.h"
#include "content/puzzles/puzzle_scene.h"
#include "content/puzzles/road_crossing_look.h"
#include "content/puzzles/street_pictures.h"
#include "content/ui/screen_builders.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets/resources.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/puzzles/road_crossing/m05_car_skins.h"
#include "game/puzzles/road_crossing/m05_figures.h"
#include "game/puzzles/road_crossing/m05_level_manager.h"
#include "game/puzzles/road_crossing/m05_looks.h"
#include "game/puzzles/road_crossing/m05_presenters.h"
#include "game/puzzles/shared/m05_move.h"
#include "game/puzzles/shared/m05_result_anims.h"

namespace content::puzzles {

using namespace engine;

namespace {

constexpr float kRoadY = -30;
// The lanes lie 45 below and above the road's centre at -30. Cars 64 high cover -107 to -43 and
// -17 to 47, inside the road's -125 to 65 and 26 units apart.
constexpr float kLanes[] = {-75, 15};  // rightwards below, leftwards above
// A car centred here has its nose at -360 + 65 = -295, past the road picture's edge at -280.
constexpr float kOffLeft = -360;
constexpr float kOffRight = 360;
constexpr Vector2 kWalkerFrom{-150, -190};
constexpr Vector2 kWalkerTo{-150, 140};
constexpr Vector2 kCarSize{130, 64};

AnimatorControllerPtr Controller(const char* name) { return Resources::Load<AnimatorController>(name); }

GameObject* Point(const char* name, Transform* parent, Vector2 at) {
  GameObject* go = CreateUIObject(name, parent);
  go->GetComponent<RectTransform>()->SetAnchoredPosition(at);
  return go;
}

// Sets no speed, unlike the helper of the same name in m04. The cars' range is in m05_car, and the
// walker's mover goes to the rules along with _timeToCross.
game::m05_move* Mover(GameObject* go, std::vector<Ref<GameObject>> points) {
  auto* move = go->AddComponent<game::m05_move>();
  move->_points = std::move(points);
  return move;
}

// The lane is an index into kLanes, so it must be 0 or 1, and it also fixes the direction. startX
// has to agree with it: a lane 0 car placed at kOffRight would begin at its own destination.
struct CarPlan {
  const char* name;
  int lane;
  float startX;  // off screen, where it comes from
  float minSpeed, maxSpeed;
};

GameObject* Car(Transform* board, const CarPlan& plan, std::vector<Ref<GameObject>>& lights) {
  const bool rightwards = plan.lane == 0;
  const float y = kLanes[plan.lane];
  GameObject* from = Point("CarFrom", board, {plan.startX, y});
  // The destination does not depend on startX, so a car that starts farther back has a longer way:
  // CarC covers 1100 units, from -740 to 360, and CarA 720.
  GameObject* to = Point("CarTo", board, {rightwards ? kOffRight : kOffLeft, y});
  std::vector<game::_Car> skins = CrossingCarSkins();
  // Reads the first sprite while skins is still whole; the list is moved into the skin component
  // further down.
  Image* body = Picture(plan.name, board, skins.front().carSprites.front(), {plan.startX, y}, kCarSize);
  GameObject* car = body->gameObject();
  // The two tags are crossed: the car's constant is in m05_character and the walker's in m05_car,
  // so each script knows the other's.
  car->SetTag(game::m05_character::kCarTag);
  // The mirroring takes the children along. The beams at local x 115 come out 115 to the left,
  // still ahead of a car driving left.
  if (!rightwards) car->transform()->SetLocalScale({-1, 1, 1});
  Pressable(car);
  // 5 units in from each end and 6 from top and bottom, so a brush with the picture's edge is not
  // yet a hit.
  car->AddComponent<BoxCollider2D>()->SetSize({kCarSize.x - 10, kCarSize.y - 12});
  car->AddComponent<Animator>()->SetController(Controller(kCrossingCarController));
  Mover(car, {from, to});
  auto* rules = car->AddComponent<game::m05_car>();
  rules->_minSpeed = plan.minSpeed;
  rules->_maxSpeed = plan.maxSpeed;
  // A tenth of the lowest minimum speed, 80, so a held car almost stands still.
  rules->_carSpeedWhenTourch = 8;
  auto* skin = car->AddComponent<game::car_customSkin>();
  skin->m_cars = std::move(skins);
  skin->lightCar = CrossingCarLights();
  auto* bodySprites = car->AddComponent<game::car_changeSprites>();
  // Body and beams read the same skin component, which keeps them matched. Each car has a
  // component of its own.
  bodySprites->customSkin = skin;
  bodySprites->_isCar = true;

  // Centred at 65 + 50 = 115 and 110 wide, the beams begin at 60 and overlap the car's nose by 5
  // units, leaving no gap.
  Image* beams = Picture("Lights", car->transform(), pictures::CarLights(0), {kCarSize.x / 2 + 50, 0}, {110, 56});
  beams->raycastTarget = false;
  auto* beamSprites = beams->gameObject()->AddComponent<game::car_changeSprites>();
  beamSprites->customSkin = skin;
  beamSprites->_isLightCar = true;
  beams->gameObject()->SetActive(false);
  lights.push_back(beams->gameObject());
  return car;
}

}  // namespace

void BuildRoadCrossingScene(Scene&) {
  // Its own houses and nature stand on open ground.
  std::vector<game::PuzzleBackgrounds> backgrounds = BackgroundsFor(kRoadCrossingScene, true);
  CheckBackgrounds(kRoadCrossingScene, backgrounds);
  std::vector<game::M05_HouseAndNature> looks = HousesAndNatureFor(kRoadCrossingScene);
  // Both lists are checked before they are moved away, the backgrounds just below and the looks
  // near the end.
  CheckHousesAndNature(kRoadCrossingScene, looks);
  PuzzleScene s = BuildPuzzleScene({"Help them cross!",
                                    "Press and hold a car to slow it down.\n"
                                    "Don't let any car touch the walker!"},
                                   std::move(backgrounds));
  s.canvas->SetName("Canvas");  // the scene options find their night object by path
  Transform* board = s.board;

  Image* houses = Picture("Houses", board, looks.front().houses, {0, 200}, {540, 220});
  houses->raycastTarget = false;
  Image* road = Picture("Road", board, pictures::Road(), {0, kRoadY}, {560, 190});
  road->raycastTarget = false;
  Image* nature = Picture("Nature", board, looks.front().nature, {0, -255}, {540, 110});
  nature->raycastTarget = false;

  Image* trafficLight = Picture("TrafficLight", board, pictures::TrafficLight(false), {215, 130}, {40, 120});
  trafficLight->raycastTarget = false;
  trafficLight->gameObject()->AddComponent<Animator>()->SetController(Controller(kTrafficLightController));
  trafficLight->gameObject()->AddComponent<game::m05_trafficLight>()->_trafficLightTime = 12;

  // The walker crosses straight up.
  GameObject* from = Point("WalkFrom", board, kWalkerFrom);
  // Same x as the start, so the walk is a straight 330 units, from -190 to 140, through both
  // lanes.
  GameObject* to = Point("WalkTo", board, kWalkerTo);
  std::vector<game::Character> walkers = WalkerSkins();
  // Sprite 4 is the opening picture, so the first walker needs at least five sprites.
  Image* walkerPicture = Picture("Walker", board, walkers.front().characterSprites[4], kWalkerFrom, {64, 92});
  walkerPicture->raycastTarget = false;
  GameObject* walker = walkerPicture->gameObject();
  walker->SetTag(game::m05_car::kCharacterTag);
  auto* body = walker->AddComponent<CapsuleCollider2D>();
  // Narrower than the 64-unit picture by 12 on each side, so a car has to reach the body and not
  // just the picture's margin.
  body->SetSize({40, 84});
  walker->AddComponent<CanvasGroup>();
  walker->AddComponent<Animator>()->SetController(Controller(kWalkerController));
  auto* ouch = walker->AddComponent<AudioSource>();
  ouch->SetClip(Resources::Load<AudioClip>(kWalkerHitSound));
  ouch->SetPlayOnAwake(false);
  game::m05_move* walk = Mover(walker, {from, to});
  auto* character = walker->AddComponent<game::m05_character>();
  character->_recPosTF = {0, -330};
  character->_timeTF = 1;

  std::vector<Ref<GameObject>> lights;
  std::vector<Ref<GameObject>> tinted{houses->gameObject(), nature->gameObject()};
  // CarC shares the lower lane with CarA but starts 380 units behind it, so the two do not come in
  // together.
  const CarPlan cars[] = {{"CarA", 0, kOffLeft, 90, 150}, {"CarB", 1, kOffRight, 80, 140}, {"CarC", 0, kOffLeft - 380, 100, 170}};
  // Fills two lists in one pass: the returned car goes into tinted and its beams into lights. The
  // loop has to finish before both are copied into the night look.
  for (const CarPlan& plan : cars) tinted.push_back(Car(board, plan, lights));

  GameObject* night = GameObject::Create("NightTime");
  auto* nightLook = night->AddComponent<game::m05_nighttime>();
  nightLook->listObjectNeedChangeColor = tinted;
  nightLook->objectActive = lights;
  night->SetActive(false);

  GameObject* setting = GameObject::Create("SETTING");
  auto* skins = setting->AddComponent<game::m05_customSkins>();
  // The walker's picture is already made, so its list can be moved out here; the same holds for
  // looks below.
  skins->characters = std::move(walkers);
  skins->houses = houses;
  skins->nature = nature;
  skins->puzzleHouseAndNature = std::move(looks);
  skins->levelData = Assets::Load<game::DeliveryDataTransferObj>(kDeliveryData);
  skins->nighttime = nightLook;
  auto* walkerSprites = walker->AddComponent<game::m05_changeSprites>();
  walkerSprites->customSkin = skins;

  // Scene options: no forced night, the walker keeps its own walk.
  Image* forcedNight = Picture("nightMode", s.canvas->transform(), pictures::Plain(), {}, {});
  forcedNight->SetColor(Color(0.05f, 0.07f, 0.25f, 0.4f));
  // The picture is stretched over the whole canvas, so as a pointer target it would stand in the
  // way of presses meant for the cars and buttons.
  forcedNight->raycastTarget = false;
  ui::Stretch(forcedNight->gameObject());
  auto* options = setting->AddComponent<game::m05_setting>();
  options->_animCharacter = walker->GetComponent<Animator>();

  auto* rules = s.manager->AddComponent<game::m05_levelManager>();
  rules->script_Character = character;
  rules->script_CharacterMove = walk;
  rules->_timeToCross = 10;
  // The link back from the walker is set this late because the rules are made after it.
  character->script_levelManager = rules;
  ParticleSystem* particles = OneShotParticles("CrossedEffect", board);
  // Puts the effect at the walker's destination, where the crossing ends.
  particles->GetComponent<RectTransform>()->SetAnchoredPosition(kWalkerTo);
  rules->_effect = particles;

  // The returned presenter is dropped, as this scene has no fields of its own to add to it.
  StartAnimation<game::m05_startAnim>(s);
  ResultPresenters(s);

  s.start->onClick.Add([rules] { rules->_startGameButtonDown(); }, rules);
}

}  // namespace content::puzzles
