/*
 * Plays the road-crossing puzzle through taps, presses and stepped time, and checks what the
 * walker, the cars, the light and the result panels do. The fixture opens the scene at level 20
 * and picks out its rules, walker and cars; a typical test parks the cars, taps start and lets
 * time pass, and puts a car on the walker when it wants a loss. Play begins a second after the
 * tap, so the waits count that second too. The light and looks tests do without the fixture, as
 * their cases need other settings.
 */
#include <gtest/gtest.h>

#include "content/puzzles/m05_scene.h"
#include "content/puzzles/puzzle_scene.h"
#include "content/puzzles/street_pictures.h"
#include "engine/anim/animator.h"
#include "engine/core/api/scenes.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/puzzles/road_crossing/m05_car_skins.h"
#include "game/puzzles/road_crossing/m05_figures.h"
#include "game/puzzles/road_crossing/m05_level_manager.h"
#include "game/puzzles/road_crossing/m05_looks.h"
#include "game/puzzles/road_crossing/m05_presenters.h"
#include "game/puzzles/shared/m05_move.h"
#include "game/puzzles/shared/m05_result_anims.h"
#include "tests/content/puzzles/puzzle_world.h"

namespace content::puzzles::testing {
namespace {

using namespace engine;
using namespace game;

class RoadCrossingPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    w.OpenScene(kRoadCrossingScene, 20);
    scene = Scenes::GetSceneByName(kRoadCrossingScene);
    ASSERT_NE(scene, nullptr);
    rules = scene->Find("LevelManager")->GetComponent<m05_levelManager>();
    walker = scene->Find("Walker")->GetComponent<m05_character>();
    for (const char* name : {"CarA", "CarB", "CarC"}) cars.push_back(scene->Find(name)->GetComponent<m05_car>());
    ASSERT_TRUE(rules && walker);
  }

  // The cars stay where they came from: nothing crosses the walker's way.
  void ParkCars() {
    for (m05_car* car : cars) car->carMoveScript->_speed = 0;
  }
  void Start() { w.Tap(scene->Find("StartButton")); }
  // The car on the walker's place; their contact comes with the next physics step.
  void CarOnWalker(m05_car* car) {
    car->carMoveScript->_speed = 0;
    car->transform()->SetPosition(walker->transform()->position());
    w.tw.Step(2);
  }
  std::string Label() const { return rules->GetComponent<m05_startAnim>()->text_startBtn->text(); }

  PuzzleWorld w;
  Scene* scene = nullptr;
  m05_levelManager* rules = nullptr;
  m05_character* walker = nullptr;
  std::vector<m05_car*> cars;
};

TEST_F(RoadCrossingPlay, TheWalkerCrossesInTheCrossingTimeAndWins) {
  ParkCars();
  Start();
  w.Seconds(0.9f);
  EXPECT_EQ(Label(), "0s");  // nothing runs during the first second
  EXPECT_FALSE(m05_move::_gameStart);
  w.Seconds(0.2f);
  EXPECT_TRUE(m05_move::_gameStart);
  const m05_move& walk = *walker->characterMoveScript;
  // The speed follows from the distance between the first point and the end point: a path of 600
  // units would be walked at 60 a second. A moved end point thus changes the speed, not the
  // crossing time.
  const float path = PlaneDistance(walk._points.front()->transform()->position(), EndPointOf(walk));
  EXPECT_NEAR(walk._speed, path / 10, 0.01f);  // the straight path in the crossing time
  w.Seconds(9.6f);
  EXPECT_FALSE(walker->_victory);
  w.Seconds(0.6f);
  EXPECT_TRUE(walker->_victory);
  EXPECT_EQ(Label(), "0s");
  EXPECT_FLOAT_EQ(walker->characterMoveScript->_speed, m05_character::kVictorySpeed);
  w.Seconds(2.1f);
  EXPECT_TRUE(rules->GetComponent<m05_victoryAnim>()->enabled());
}

TEST_F(RoadCrossingPlay, ACarTouchingTheWalkerLoses) {
  ParkCars();
  Start();
  w.Seconds(4);
  // Taken before the contact; the same text 1.1 s after it shows that the loss stops the
  // countdown.
  const std::string frozen = Label();
  CarOnWalker(cars[0]);
  EXPECT_TRUE(walker->_defeat);
  EXPECT_FALSE(walker->GetComponent<CapsuleCollider2D>()->enabled());
  EXPECT_FLOAT_EQ(walker->characterMoveScript->_speed, 0);
  EXPECT_TRUE(walker->GetComponent<Animator>()->GetBool("isDead"));
  EXPECT_FALSE(cars[0]->GetComponent<Animator>()->GetBool("isMoving") && cars[0]->carMoveScript->_speed > 0);
  w.Seconds(1.1f);
  EXPECT_NEAR(walker->transform()->position().y, walker->_recPosTF.y, 0.5f);
  EXPECT_NEAR(walker->GetComponent<CanvasGroup>()->alpha(), 0, 0.01f);
  EXPECT_EQ(Label(), frozen);
  w.Seconds(1);
  EXPECT_TRUE(rules->GetComponent<m05_defeatAnim>()->enabled());
  EXPECT_FALSE(rules->GetComponent<m05_victoryAnim>()->enabled());
}

TEST_F(RoadCrossingPlay, ACarTouchingTheWalkerAfterTheVictoryChangesNothing) {
  ParkCars();
  Start();
  w.Seconds(11.3f);
  ASSERT_TRUE(walker->_victory);
  // At 11.3 s the win stands, so this contact comes too late to count. The 2.5 s that follow
  // outlast the panel's two-second delay, so a defeat panel still to come would have shown by the
  // check.
  CarOnWalker(cars[1]);
  EXPECT_FALSE(walker->_defeat);
  w.Seconds(2.5f);
  EXPECT_TRUE(rules->GetComponent<m05_victoryAnim>()->enabled());
  EXPECT_FALSE(rules->GetComponent<m05_defeatAnim>()->enabled());
}

TEST_F(RoadCrossingPlay, AHeldCarKeepsItsTouchSpeedUntilThreeSecondsAfterTheRelease) {
  m05_car* car = cars[0];
  car->transform()->SetPosition({200, 400, 0});
  car->carMoveScript->_speed = 0;
  w.Press(car->gameObject());
  w.tw.Step(30);
  EXPECT_FLOAT_EQ(car->carMoveScript->_speed, car->_carSpeedWhenTourch);
  w.Release();
  // The release does not restore the speed at once: 2.8 s is still inside the three seconds, 2.8 +
  // 0.3 = 3.1 s is past them. The speed that then returns is checked against its range, not
  // against one value.
  w.Seconds(2.8f);
  EXPECT_FLOAT_EQ(car->carMoveScript->_speed, car->_carSpeedWhenTourch);
  w.Seconds(0.3f);
  EXPECT_GE(car->carMoveScript->_speed, car->_minSpeed);
  EXPECT_LE(car->carMoveScript->_speed, car->_maxSpeed);
}

TEST_F(RoadCrossingPlay, ACarAtItsEndWrapsToItsStartInANewSkin) {
  m05_car* car = cars[1];
  auto* skin = car->GetComponent<car_customSkin>();
  ASSERT_GE(skin->m_cars.size(), 6u);
  const Vector3 first = car->carMoveScript->_points.front()->transform()->position();
  w.Seconds(1.1f);  // the wrap routines now end every frame
  car->transform()->SetPosition(EndPointOf(*car->carMoveScript));
  w.tw.Step(2);
  // This car was not parked, so it may have driven a little way from its start by the second step;
  // the half unit allows for that.
  EXPECT_LT(PlaneDistance(car->transform()->position(), first), 0.5f);
  EXPECT_FALSE(car->_reachPointEnd);  // the skin took its lap
}

// With length 9 the light is not green at 7.5 s and green at 8.3 s, so the change falls between
// the two. Length 12 gives the other answer at 30 s, so the state hangs on the length as well as
// on the time passed.
TEST(RoadCrossingLight, TheCycleFollowsItsLength) {
  struct {
    float T;
    float at;
    bool green;
  } cases[] = {{9, 7.5f, false}, {9, 8.3f, true}, {9, 30, true}, {12, 7.5f, false}, {12, 30, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "T " << c.T << " at " << c.at);
    PuzzleWorld w;
    w.OpenScene(kRoadCrossingScene, 20);
    auto* light = Scenes::GetSceneByName(kRoadCrossingScene)->Find("TrafficLight")->GetComponent<m05_trafficLight>();
    // Both fields get the case's length before any time passes, so that the first cycle already
    // runs with it.
    light->_trafficLightTime = c.T;
    light->_totalTime = c.T;
    w.Seconds(c.at);
    EXPECT_EQ(light->_animator->GetBool("switchLight_green"), c.green);
  }
}

TEST_F(RoadCrossingPlay, CarLightsFollowTheSkinGroup) {
  auto* skin = cars[0]->GetComponent<car_customSkin>();
  auto* lights = cars[0]->transform()->Find("Lights")->GetComponent<car_changeSprites>();
  ASSERT_TRUE(lights->gameObject()->activeSelf());  // level 20 is a night level
  // Skins 0 and 4 take the first lights picture and skin 5 the second, which puts the edge between
  // the groups at 4 and 5. Setting enterCar by hand passes over the draw.
  struct {
    int skin;
    int lightsPicture;
  } cases[] = {{0, 0}, {4, 0}, {5, 1}};
  for (const auto& c : cases) {
    skin->enterCar = c.skin;
    w.tw.Step();
    EXPECT_EQ(lights->_image->sprite(), pictures::CarLights(c.lightsPicture)) << c.skin;
  }
  skin->m_cars.resize(1);  // a single skin: every lap draws it
  // Raising the flag by hand stands for a finished lap: the skin component sees it in the next
  // step and draws again, so enterCar goes from 5 back to 0.
  cars[0]->_reachPointEnd = true;
  w.tw.Step();
  EXPECT_EQ(skin->enterCar, 0);
}

TEST_F(RoadCrossingPlay, TheNightLevelTintsTheHousesAndShowsTheCarLights) {
  EXPECT_EQ(scene->Find("Houses")->GetComponent<Image>()->GetColor(), Color(0.6f, 0.6f, 1, 1));
  EXPECT_TRUE(scene->Find("NightTime"));
  EXPECT_FALSE(scene->Find("nightMode"));  // the scene options keep the forced night off
}

// The skins component on its own: the level-7 example, and a level no entry lists.
TEST(RoadCrossingLooks, TheFirstEntryListingTheLevelGivesThePicturesAndItsNightMark) {
  struct {
    int level;
    bool found, night;
  } cases[] = {{7, true, true}, {8, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    engine::testing::TestWorld tw;
    tw->assets().Register<DeliveryDataTransferObj>("Data");
    auto record = tw->assets().Load<DeliveryDataTransferObj>("Data");
    record->level = c.level;
    auto* houses = CreateUIObject<Image>("Houses");
    auto* nature = CreateUIObject<Image>("Nature");
    GameObject* nightGo = GameObject::Create("Night");
    auto* night = nightGo->AddComponent<m05_nighttime>();
    nightGo->SetActive(false);
    const SpritePtr h1 = pictures::Houses(0), n1 = pictures::Nature(0), h2 = pictures::Houses(1), n2 = pictures::Nature(1);
    GameObject* go = GameObject::Create("SETTING");
    // The object is inactive while the fields are filled in, since the component does its picking
    // when it is activated: the checks follow SetActive(true) with no step between.
    go->SetActive(false);
    auto* skins = go->AddComponent<m05_customSkins>();
    skins->characters = {{}, {}, {}};
    skins->houses = houses;
    skins->nature = nature;
    skins->levelData = record;
    skins->nighttime = night;
    // Level 7 stands in both entries, as night in the first and as day in the second; the first
    // wins, giving h1, n1 and the tint. Level 8 stands in neither, so no sprite is set and the
    // houses stay white.
    skins->puzzleHouseAndNature = {{h1, n1, {{1, false}, {7, true}}}, {h2, n2, {{7, false}}}};
    go->SetActive(true);
    EXPECT_EQ(houses->sprite(), c.found ? h1 : nullptr);
    EXPECT_EQ(nature->sprite(), c.found ? n1 : nullptr);
    EXPECT_EQ(houses->GetColor(), c.night ? Color(0.6f, 0.6f, 1, 1) : Color::white());
    EXPECT_EQ(nightGo->activeSelf(), c.night);
    EXPECT_GE(skins->enterCharacter, 0);
    EXPECT_LT(skins->enterCharacter, 3);
  }
}

}  // namespace
}  // namespace content::puzzles::testing

namespace content::puzzles::testing {
namespace {

TEST_F(RoadCrossingPlay, TheGrandfaWalkIsBoundOnceAndPlaysOn) {
  ParkCars();
  auto* options = scene->Find("SETTING")->GetComponent<m05_setting>();
  options->grandfa = true;
  Start();
  w.Seconds(1.5f);
  Animator* anim = walker->GetComponent<Animator>();
  EXPECT_EQ(anim->runtimeAnimatorController()->name(), m05_setting::kGrandfaController);
  EXPECT_TRUE(anim->GetCurrentStateInfo().IsName("walk"));
  // Binding the controller again would restart its state. Bound every frame, the walk would stay
  // near time 0; past 0.5 it has been left to play.
  EXPECT_GT(anim->GetCurrentStateInfo().normalizedTime, 0.5f);
}

}  // namespace
}  // namespace content::puzzles::testing

namespace content::puzzles::testing {
namespace {

// The all-in-one presenter in place of the three animators: the start tweens with the countdown,
// the result panel 2 s after the result, and its tweens stopped on request.
TEST_F(RoadCrossingPlay, TheAllInOnePresenterShowsTheStartAndTheResult) {
  ParkCars();
  auto* presenter = rules->gameObject()->AddComponent<m05_animation>();
  presenter->cvg_hintBoard = scene->Find("HintBoard")->AddComponent<CanvasGroup>();
  presenter->rect_startBtn = scene->Find("StartButton")->GetComponent<RectTransform>();
  presenter->text_startBtn = rules->GetComponent<m05_startAnim>()->text_startBtn;
  presenter->pos_startBtn = kStartPlaying;
  presenter->rect_Defeat = scene->Find("DefeatPanel")->GetComponent<RectTransform>();
  presenter->pos_Defeat = kPanelOnScreen;
  presenter->script_character = walker;
  presenter->_timeAnimation = 0.5f;
  rules->m_defeatAnim = nullptr;  // the presenter alone brings the panel
  Start();
  w.Seconds(0.7f);
  EXPECT_NEAR(presenter->cvg_hintBoard->alpha(), 0, 0.01f);
  // Tweens started anew every frame close in on their places.
  EXPECT_LT(Vector2::Distance(presenter->rect_startBtn->anchoredPosition(), kStartPlaying), 2);
  CarOnWalker(cars[0]);
  // 1.8 s after the contact the panel has not moved; at 1.8 + 1.5 = 3.3 s the two-second wait and
  // the 0.5 s tween are over, with 0.8 s to spare for closing in.
  w.Seconds(1.8f);
  EXPECT_EQ(presenter->rect_Defeat->anchoredPosition(), kDefeatAway);
  w.Seconds(1.5f);
  EXPECT_LT(Vector2::Distance(presenter->rect_Defeat->anchoredPosition(), kPanelOnScreen), 2);
  presenter->_TweenKillAll();
}

}  // namespace
}  // namespace content::puzzles::testing
