/*
 * Sets up the world for the puzzle tests and turns gestures into scheduled pointer events. After
 * construction, OpenScene or StartLevel has to run before ads and log can be used, as both are
 * null until then. A gesture keeps its pointer position in at_, which Press sets, MoveTo changes
 * and Release reads, so Press comes first.
 */
#include "tests/content/puzzles/puzzle_world.h"

#include <cmath>

#include "content/content.h"
#include "engine/core/api/time.h"
#include "game/levels/flow/level_controller.h"
#include "game/puzzles/cat_paw/m07_level_manager.h"
#include "game/puzzles/road_repair/m01_level_managers.h"
#include "game/puzzles/road_repair/m01_road_roller.h"
#include "game/puzzles/road_repair/m01_shovel.h"
#include "game/puzzles/robber/m04_bar.h"
#include "game/puzzles/robber/m04_figures.h"
#include "game/puzzles/robber/m04_level_manager.h"
#include "game/puzzles/shared/m05_move.h"

namespace content::puzzles::testing {

using namespace engine;

// Static members outlive the World, so a flag raised in one test would still be raised in the
// next. A new static flag in a puzzle class needs its line here.
void ResetPuzzleStatics() {
  game::m01_levelManagers::_startBtnDown = false;
  game::m01_shovelAnim::_poured = false;
  game::m01_roadRoller1::_isRolled = false;
  game::m01_activeShovel::_isActived = false;
  game::m05_move::_gameStart = false;
  game::m04_levelManager::_gameStart = false;
  game::m04_levelManager::_victory = false;
  game::m04_levelManager::_defeat = false;
  game::m04_checkCorrect::_isFlying = false;
  game::m04_batonFly::_robberHurt = false;
  game::m04_batonFly::_currentHit = 0;
  game::m04_batonFly::plgcld = nullptr;
  game::m07_levelManager::_victory = false;
  game::m07_levelManager::_defeat = false;
  game::m07_levelManager::_startBtnDown = false;
}

Vector2 ScreenOf(const GameObject* go) {
  const Vector3 p = go->transform()->position();
  return {p.x, p.y};
}

PuzzleWorld::PuzzleWorld() {
  ResetPuzzleStatics();
  RegisterContent(tw.world());
}

void PuzzleWorld::OpenScene(const std::string& name, int level) {
  StartGame(tw.world(), GameStart{level, name});
  // Created after StartGame, so that the fakes join a game that is already set up; the frames
  // below let them start.
  ads = GameObject::Create("FakeAds")->AddComponent<FakeAds>();
  log = GameObject::Create("FakeDataLog")->AddComponent<FakeDataLog>();
  tw.Step(2);
}

void PuzzleWorld::StartLevel(int level) {
  StartGame(tw.world(), level);
  ads = GameObject::Create("FakeAds")->AddComponent<FakeAds>();
  log = GameObject::Create("FakeDataLog")->AddComponent<FakeDataLog>();
  game::LevelController* flow = game::LevelController::Instance();
  tw.RunUntil([&] { return !flow->isloading; }, 200);
  tw.Step(2);
}

// Step moves on to the next frame before input is read, so an event is stamped one frame ahead.
int PuzzleWorld::next() const { return Time::frameCount() + 1; }

void PuzzleWorld::Press(const GameObject* go) {
  at_ = ScreenOf(go);
  tw.input().Down(next(), 0, at_);
  tw.Step();
}

// Moves in equal parts along a straight line, one per frame, so that objects on the way are
// touched too. From x 0 to 60 in 6 frames the pointer stops at 10, 20 and so on up to 60.
void PuzzleWorld::MoveTo(Vector2 to, int frames) {
  const Vector2 from = at_;
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    at_ = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    tw.input().Move(next(), 0, at_);
    tw.Step();
  }
}

void PuzzleWorld::Release() {
  tw.input().Up(next(), 0, at_);
  tw.Step(2);
}

void PuzzleWorld::Tap(const GameObject* go) {
  Press(go);
  Release();
}

void PuzzleWorld::Drag(const GameObject* go, Vector2 to, int frames) {
  Press(go);
  MoveTo(to, frames);
  Release();
}

void PuzzleWorld::DragTo(const GameObject* go, const GameObject* target, int frames) {
  Drag(go, ScreenOf(target), frames);
}

// Rounds up, so at least the time asked for passes: with frames of 0.04 seconds, 0.1 seconds takes
// 3 frames.
void PuzzleWorld::Seconds(float s) { tw.Step(static_cast<int>(std::ceil(s / tw.frameTime()))); }

}  // namespace content::puzzles::testing
