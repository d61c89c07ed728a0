#include <benchmark/benchmark.h>

#include "content/content.h"
#include "content/puzzles/m01_scene.h"
#include "content/puzzles/m02_scene.h"
#include "content/puzzles/m04_scene.h"
#include "content/puzzles/m05_scene.h"
#include "content/puzzles/m07_scene.h"
#include "engine/core/api/scenes.h"
#include "game/levels/flow/level_controller.h"
#include "tests/harness/test_world.h"

namespace {

using namespace engine;

const char* PuzzleOf(int64_t which) {
  const char* const puzzles[] = {content::puzzles::kRoadRepairScene, content::puzzles::kDragToSlotScene,
                                 content::puzzles::kRobberScene, content::puzzles::kRoadCrossingScene,
                                 content::puzzles::kCatPawScene};
  return puzzles[which];
}

// Level 5 of map0 loaded, as the offer finds it.
void StartRun(testing::TestWorld& tw) {
  content::RegisterContent(tw.world());
  content::StartGame(tw.world(), 5);
  game::LevelController* flow = game::LevelController::Instance();
  tw.RunUntil([&] { return !flow->isloading; }, 300);
  tw.Step(2);
}

// A puzzle scene loaded over the delivery scene, with its first frame (goal: under 5 ms); the
// copy is unloaded again outside the timing.
void BM_PuzzleLoadOverRun(benchmark::State& state) {
  const char* puzzle = PuzzleOf(state.range(0));
  testing::TestWorld tw;
  StartRun(tw);
  for (auto _ : state) {
    Scenes::LoadScene(puzzle, LoadSceneMode::Additive);
    tw.Step();
    state.PauseTiming();
    Scenes::UnloadSceneAsync(puzzle);
    tw.Step(2);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PuzzleLoadOverRun)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// A frame of a puzzle opened by itself, started, with nothing pressed (goal: under 0.1 ms).
void BM_PuzzleFrame(benchmark::State& state) {
  const char* puzzle = PuzzleOf(state.range(0));
  testing::TestWorld tw;
  content::RegisterContent(tw.world());
  content::StartGame(tw.world(), content::GameStart{5, puzzle});
  tw.Step(5);
  for (auto _ : state) tw.Step();
}
BENCHMARK(BM_PuzzleFrame)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
