/*
 * Walks a mover along points on the x axis and reads back its position and its x scale, which
 * shows the way it faces. The mover waits for a static flag that its start step lowers, so a test
 * that wants movement builds the mover first and raises the flag afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/puzzles/shared/m05_move.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// A mover over waypoints on the x axis, started after its start step.
struct Mover {
  engine::testing::TestWorld tw;
  m05_move* move = nullptr;

  Mover(std::vector<float> xs, bool loop, float speed) {
    // The flag is static and outlives each test; raising it here also makes the lowering visible.
    m05_move::_gameStart = true;  // lowered by the start step
    GameObject* go = GameObject::Create("Walker");
    // Away from the points, so that standing on the first one proves the start step put it there.
    go->transform()->SetPosition({5, 5, 0});
    move = go->AddComponent<m05_move>();
    for (float x : xs) {
      GameObject* p = GameObject::Create("Point");
      p->transform()->SetPosition({x, 0, 0});
      move->_points.push_back(p);
    }
    move->_isMoveLoop = loop;
    move->_speed = speed;
    tw.Step();
  }
  float x() const { return move->transform()->position().x; }
  float sx() const { return move->transform()->localScale().x; }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) tw.Step();
  }
};

TEST(M05MoveTest, TheStartStepLowersTheFlagSitsOnTheFirstPointAndTakesTheLastAsTheEnd) {
  Mover m({0, 1, 2}, false, 1);
  EXPECT_FALSE(m05_move::_gameStart);
  EXPECT_EQ(m.move->transform()->position(), Vector3(0, 0, 0));
  EXPECT_EQ(m.move->_thatPointIs, 2);
  m.Steps(30);
  EXPECT_EQ(m.x(), 0);  // nothing moves before the puzzle raises the flag
}

TEST(M05MoveTest, OneWayGoesThroughEveryPointAndStaysOnTheLast) {
  Mover m({0, 0.2f, 0.4f}, false, 2);  // 0.04 per physics step of 0.02 s
  m05_move::_gameStart = true;
  // At 0.04 a physics step the 0.4 takes 10 steps; the remaining frames show that it stays.
  m.Steps(60);
  EXPECT_FLOAT_EQ(m.x(), 0.4f);
  EXPECT_EQ(m.move->i, 2);
  EXPECT_FLOAT_EQ(m.sx(), 1);  // one-way never turns
}

TEST(M05MoveTest, LoopFacesMinusOneOutAndOneBack) {
  Mover m({0, 1}, true, 5);
  m05_move::_gameStart = true;
  // Each flag starts true and one wrong frame clears it for good. Without wentBack, a mover that
  // never returned would pass the facing check.
  bool outFacingLeft = true, backFacingRight = true, wentBack = false;
  float last = m.x();
  for (int f = 0; f < 120; ++f) {
    m.tw.Step();
    const float now = m.x();
    if (now > last) outFacingLeft &= m.sx() == -1;
    if (now < last) {
      backFacingRight &= m.sx() == 1;
      wentBack = true;
    }
    last = now;
  }
  EXPECT_TRUE(wentBack);
  EXPECT_TRUE(outFacingLeft);
  EXPECT_TRUE(backFacingRight);
}

}  // namespace
}  // namespace game
