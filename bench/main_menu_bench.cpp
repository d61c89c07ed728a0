#include <benchmark/benchmark.h>

#include <memory>

#include "content/content.h"
#include "content/scenes/build_list.h"
#include "engine/extras/pointer/collider_pointer.h"
#include "game/foundation/bootstrapper.h"
#include "game/frontend/skins/ui_skin_button.h"
#include "game/frontend/views/view_manager.h"
#include "game/levels/map/level_button.h"
#include "tests/harness/test_world.h"

namespace {

using namespace engine;

// The main-menu scene's activation headless: the frame that builds and activates it (the level
// map's cells, the ten views, the skin shop's grids and the shops' content) and the frame whose start wires every view
// and sends it to its place. The budget is one 60 Hz frame, 16.7 ms. Each iteration starts from
// a fresh World with the persistent managers made, outside the timing.
void BM_MainMenuActivation(benchmark::State& state) {
  size_t views = 0, cells = 0, skinCells = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto tw = std::make_unique<engine::testing::TestWorld>();
    content::RegisterContent(tw->world());
    engine::ColliderPointerSystem::Ensure();
    game::Bootstrapper::Execute();  // the persistent managers, as the start-up hook makes them
    tw->Step();
    state.ResumeTiming();
    tw->world().scenes().LoadScene(content::kMainMenuScene);
    tw->Step(2);
    state.PauseTiming();
    game::ViewManager* manager = game::ViewManager::Instance();
    if (!manager) {
      state.SkipWithError("the main menu did not activate");
      return;
    }
    views = manager->_views.size();
    cells = GameObject::FindObjectsOfType<Tarnix::LevelButton>().size();
    skinCells = GameObject::FindObjectsOfType<game::UISkinButton>(true).size();
    tw.reset();
    state.ResumeTiming();
  }
  state.counters["views"] = static_cast<double>(views);
  state.counters["level_cells"] = static_cast<double>(cells);
  state.counters["skin_cells"] = static_cast<double>(skinCells);
}
BENCHMARK(BM_MainMenuActivation)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
