#include <benchmark/benchmark.h>

#include "bench/frame_allocations.h"
#include "bench/services_settled.h"
#include "content/content.h"
#include "content/templates/manager_templates.h"
#include "game/frontend/skins/ui_skin_shop_menu.h"
#include "game/frontend/views/view_manager.h"
#include "tests/harness/test_world.h"

namespace {

using namespace engine;

// The main menu headless with the skin shop open and its preview turning (argument 0: the driver,
// 2: the vehicle), against the menu with the shop slid away (-1); 10,000 frames per iteration
// after a second of warm-up, once the shop has slid in and the data log's database has opened. The goal is 0.05 ms a frame, no allocation.
void BM_SkinShopPreviewFrame(benchmark::State& state) {
  engine::testing::TestWorld tw;
  content::RegisterContent(tw.world());
  Prefs::SetInt(content::kHighestLevelPrefKey, 1);
  content::StartGame(tw.world(), content::GameStart{0, "MainMenu"});
  tw.Step(60);
  auto* shop = game::ViewManager::GetView<game::UISkinShopMenu>();
  if (!shop) {
    state.SkipWithError("the skin shop did not load");
    return;
  }
  if (state.range(0) >= 0) {
    game::ViewManager::Show<game::UISkinShopMenu>();
    shop->SetPreviewEquip(static_cast<int>(state.range(0)));
  }
  tw.Step(60);
  if (!WaitForDataLogDatabase(state, tw)) return;
  tw.Step(10);

  FrameAllocations::Measure(state, 10000, [&] { tw.Step(); });
}
BENCHMARK(BM_SkinShopPreviewFrame)->Arg(-1)->Arg(0)->Arg(2)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
