/*
 * Changes the state that the HUD draws from, such as crashes, targets, window size and driving
 * input, then steps frames and reads the widgets back. Level and puzzle events take effect as soon
 * as they are raised, while polled state needs a step to show. The crash bar and stars are redrawn
 * when the count changes or a new level begins, and the arrow eases towards its direction, so
 * tests give it many frames before measuring its angle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/extras/indicator/indicator_target.h"
#include "game/delivery/road/map_detail.h"
#include "tests/game/levels/screens/level_screens_test.h"

namespace game {
namespace {

using namespace fixtures;

class HudTest : public LevelScreensTest {
 public:
  int StarsShown() const {
    int shown = 0;
    for (const Ref<GameObject>& star : s.hud.levelInfo->stars) shown += star->activeSelf();
    return shown;
  }
  float Bar() const { return s.hud.levelInfo->percentSlider->value(); }
  // The arrow's turn about the screen's z axis, in degrees.
  float ArrowAngle() const {
    // Twice the arctangent of z over w gives the angle as long as the rotation is about z alone; a
    // quarter turn clockwise reads -90.
    const Quaternion q = s.hud.indicator->indicatorImage->transform()->localRotation();
    return 2 * std::atan2(q.z, q.w) * Mathf::Rad2Deg;
  }
  std::string Distance() const { return s.hud.indicator->distanceText->text(); }
  // The order of calls matters, because the target enabled first is the one the arrow follows.
  IndicatorTarget* Target(const std::string& name, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    return go->AddComponent<IndicatorTarget>();
  }
};

TEST_F(HudTest, TheCrashBarAndStarsFollowTheCrashCount) {
  struct Case {
    int crashes;
    float bar;
    int stars;
  };
  // The bar loses a fifth per crash, so three crashes leave 0.4, and it stops at 0 from five on.
  // The last rows go back down to check that lost stars return when the count falls.
  const Case cases[] = {{0, 1, 3}, {1, 0.8f, 2}, {3, 0.4f, 1}, {5, 0, 0}, {7, 0, 0}, {2, 0.6f, 2}, {4, 0.2f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crashes);
    s.run.controller->crashCount = c.crashes;
    tw.Step();
    EXPECT_NEAR(Bar(), c.bar, 1e-6f);
    EXPECT_EQ(StarsShown(), c.stars);
  }
}

TEST_F(HudTest, ANewLevelWritesItsLabelAndRedrawsEvenAtTheSameCrashCount) {
  s.run.controller->crashCount = 1;
  tw.Step();
  s.hud.levelInfo->percentSlider->SetValue(0.5f);  // drawn over meanwhile
  s.hud.levelInfo->stars[0]->SetActive(false);
  tw.Step();
  EXPECT_EQ(Bar(), 0.5f);  // unchanged count: nothing redrawn
  s.run.record->level = 7;
  // The label changes within this call, but the bar and stars wait for the next step, which
  // redraws them although the count is still 1.
  LevelController::OnLevelChanged.Raise();
  EXPECT_EQ(s.hud.levelInfo->lvlText->text(), "Level 7");
  tw.Step();
  EXPECT_NEAR(Bar(), 0.8f, 1e-6f);
  EXPECT_EQ(StarsShown(), 2);
}

TEST_F(HudTest, ANegativeCrashCountLeavesTheStarsAsTheyAre) {
  s.run.controller->crashCount = 3;
  tw.Step();
  s.run.controller->crashCount = -2;
  tw.Step();
  EXPECT_EQ(Bar(), 1);  // clamped to 0 for the bar
  // One star remains from the three crashes before; a clamp to 0 here too would have lit all
  // three.
  EXPECT_EQ(StarsShown(), 1);
}

TEST_F(HudTest, TheArrowPointsAtTheFirstTargetWithItsColourAndDistance) {
  IndicatorTarget* right = Target("Right", {12, 0, 4.1f});  // 12.68 away, far to the right
  right->SetColor(Color::green());
  Target("Later", {0, 1, 30});  // enabled after it: not the current one
  tw.Step(120);
  EXPECT_EQ(s.hud.indicator->target.get(), right);
  // The fraction is cut, not rounded: 12.68 reads as 12.
  EXPECT_EQ(Distance(), "12 m");
  EXPECT_NEAR(ArrowAngle(), 0, 0.5f);
  EXPECT_EQ(s.hud.indicator->indicatorImage->color(), Color::green());
  EXPECT_EQ(s.hud.indicator->distanceText->color(), Color::green());

  right->SetNeedDistanceText(false);
  tw.Step();
  EXPECT_EQ(Distance(), "");

  // Switching the object off takes its target out of the running, and the later one moves up.
  right->gameObject()->SetActive(false);  // picked up: the next target
  tw.Step(120);
  EXPECT_EQ(Distance(), "30 m");
  EXPECT_NEAR(ArrowAngle(), 90, 0.5f);  // ahead of the camera: up the screen
}

TEST_F(HudTest, WithNoTargetTheArrowTurnsUpAndReadsZeroMetres) {
  s.hud.indicator->indicatorImage->transform()->SetLocalRotation(Quaternion::Euler(0, 0, -90));
  tw.Step();
  // One frame must land strictly between the old angle and the final 90: no movement fails the
  // first check, a jump the second.
  const float firstStep = ArrowAngle();
  EXPECT_GT(firstStep, -90);
  EXPECT_LT(firstStep, 90);  // blended, not jumped
  tw.Step(120);
  EXPECT_NEAR(ArrowAngle(), 90, 0.5f);
  EXPECT_EQ(Distance(), "0 m");
  EXPECT_FALSE(s.hud.indicator->target);
}

TEST_F(HudTest, TheScreenCentreFollowsTheWindowSize) {
  tw->screen().width = 800;
  tw->screen().height = 600;
  tw.Step();
  EXPECT_EQ(s.hud.indicator->screenCentre, Vector3(400, 300, 0));
  // The bounds are nine tenths of the centre: 400 gives 360 and 300 gives 270.
  EXPECT_EQ(s.hud.indicator->screenBounds, Vector3(360, 270, 0));
}

TEST_F(HudTest, TheSpeedShowsWholeKilometresAnHourAndFreezesWithDrivingOff) {
  SpawnRun();
  s.run.input->canMove = true;
  s.run.input->move = false;
  s.run.input->curTimeSpeed = 0.52f;  // over the 1 s to stop: 0.52 of 40 km/h
  s.run.input->timeToStop = 1;
  tw.Step();
  // 0.52 of 40 is 20.8 at most, and the fraction is dropped.
  EXPECT_EQ(s.hud.speed->speedTmp->text(), "20");
  s.run.input->canMove = false;
  // This would read well above 20 if the display still followed the input.
  s.run.input->curTimeSpeed = 0.9f;
  tw.Step();
  EXPECT_EQ(s.hud.speed->speedTmp->text(), "20");
}

TEST_F(HudTest, PuzzleTimeHidesTheHudAndTheHoldHintGoesForGood) {
  LevelController::OnPuzzleTrigger.Raise(true);
  EXPECT_FALSE(s.hud.root->activeSelf());
  EXPECT_FALSE(s.hud.holdHint->activeSelf());
  LevelController::OnPuzzleTrigger.Raise(false);
  EXPECT_TRUE(s.hud.root->activeSelf());
  EXPECT_FALSE(s.hud.holdHint->activeSelf());
}

TEST_F(HudTest, TheMissionPopupShowsTheLevelsMissionUntilATap) {
  GameObject* popup = s.hud.mission->popup->gameObject();
  tw.Step();
  EXPECT_FALSE(popup->activeSelf());  // no level yet
  roads = BuildRoadNetwork();
  s.run.mapManager->spawnedMap = roads.map;
  auto* detail = GameObject::Create("Detail")->AddComponent<MapDetail>();
  // The popup needs a map, its detail and a text that is not empty; the steps between add these
  // one at a time to show that none is enough alone.
  roads.map->spawnedMapDetail = detail;
  tw.Step();
  EXPECT_FALSE(popup->activeSelf());  // an empty mission text
  detail->missionStr = "Bring the parcel to the baker";
  tw.Step();
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(s.hud.mission->levelTxt->text(), "Level 1");
  EXPECT_EQ(s.hud.mission->ContentLbl->text(), "Bring the parcel to the baker");
  // Gives the opening animation time to reach full size.
  tw.Step(30);
  EXPECT_EQ(s.hud.mission->popup->localScale(), Vector3::one());  // scaled in
  tw.input().Tap(NextFrame(), {540, 300});
  tw.Step();
  EXPECT_FALSE(popup->activeSelf());
  tw.Step(5);
  EXPECT_FALSE(popup->activeSelf());  // filled once per level
}

}  // namespace
}  // namespace game
