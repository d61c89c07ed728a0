#include <benchmark/benchmark.h>

#include <string>

#include "bench/frame_allocations.h"
#include "bench/services_settled.h"
#include "content/content.h"
#include "content/scenes/build_list.h"
#include "content/templates/manager_templates.h"
#include "game/town/buildings/building_manager.h"
#include "game/town/buildings/building_earnings.h"
#include "tests/harness/test_world.h"

namespace {

using namespace engine;

// The MyTown scene headless with all six buildings unlocked at mixed levels, earnings waiting on
// some (so every kind of button shows), the tutorial done; 10,000 frames per iteration after a
// second of warm-up, in which the pool, the tweens and the layout have been made once, and after
// the data log's database has opened.
void BM_TownFrame(benchmark::State& state) {
  engine::testing::TestWorld tw;
  content::RegisterContent(tw.world());
  tw.clock().Set({2030, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc});
  Prefs::SetInt("FirstTimeOpenMyTown", 1);
  Prefs::SetInt(content::kHighestLevelPrefKey, 30);
  for (int level = 1; level <= 30; ++level) Prefs::SetInt(std::to_string(level) + "_stars_", 3);
  Prefs::SetInt("cash_balance", 50000);
  const char* ids[] = {"bakery", "post_office", "garage", "flower_shop", "cafe", "hotel"};
  for (int i = 0; i < 6; ++i) {
    const std::string id = ids[i];
    Prefs::SetInt(id + "_unlock", 1);
    Prefs::SetInt(id + "_level", 1 + i % 3);
    Prefs::SetString(id + "_lastCollect",
                     game::CollectStamp::Write(tw.clock().UtcNow() - TimeSpan::FromHours(i % 2 ? 5 : 0)));
  }
  Prefs::Save();
  content::StartGame(tw.world(), content::GameStart{0, content::kTownSceneName});
  tw.Step(60);
  if (!GameObject::FindObjectOfType<game::BuildingManager>()) {
    state.SkipWithError("the town did not load");
    return;
  }
  if (!WaitForDataLogDatabase(state, tw)) return;
  tw.Step(60);

  FrameAllocations::Measure(state, 10000, [&] { tw.Step(); });
}
BENCHMARK(BM_TownFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
