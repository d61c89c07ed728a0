#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object/game_object.h"
#include "game/services/ads_manager.h"
#include "game/services/data_log_manager.h"
#include "tests/harness/test_world.h"

namespace content::puzzles::testing {

// An ad network that loads when told and pays on command.
class FakeAds : public game::AdsManager {
 public:
  bool loaded = true;
  std::vector<game::RewardedSlot> shown;
  bool IsRewardedLoaded(game::RewardedSlot) const override { return loaded; }
  // The shown ad pays (and closes), or closes without paying.
  void Pay(game::RewardedSlot slot) {
    RewardEarned(slot);
    RewardedClosed(slot);
  }

 protected:
  void ShowRewarded(game::RewardedSlot slot) override { shown.push_back(slot); }
};

// The company log's mission records, as (mission id, result).
class FakeDataLog : public game::DataLogManager {
 public:
  std::vector<std::pair<std::string, std::string>> missions;
  engine::Coroutine SendOndrelMissonLog(const std::string& missionId, const std::string& isWin) override {
    missions.emplace_back(missionId, isWin);
    co_return;
  }
};

// A World with the game's content, the start-up hook run, the fakes above in place of the ad
// network and the company log, and the class-wide puzzle flags lowered. Pointer gestures land on
// an object's world position, which on a puzzle camera is its screen position.
class PuzzleWorld {
 public:
  PuzzleWorld();
  // Opens that build-list scene by itself, for a delivery level, and runs two frames.
  void OpenScene(const std::string& name, int level = 5);
  // Starts a run of map0 at that level and waits for it to be loaded.
  void StartLevel(int level);

  engine::testing::TestWorld tw;
  FakeAds* ads = nullptr;
  FakeDataLog* log = nullptr;

  int next() const;  // the frame that the next scheduled event lands in
  // Press and release on an object; a press, moves over `frames` and release on the way to a
  // world point. Each returns after the gesture and one more frame.
  void Tap(const engine::GameObject* go);
  void Drag(const engine::GameObject* go, engine::Vector2 to, int frames = 6);
  void DragTo(const engine::GameObject* go, const engine::GameObject* target, int frames = 6);
  // Holds the press for `frames` frames first (pieces that take a frame to follow).
  void Press(const engine::GameObject* go);
  void MoveTo(engine::Vector2 to, int frames = 6);
  void Release();
  void Seconds(float s);

 private:
  engine::Vector2 at_;
};

engine::Vector2 ScreenOf(const engine::GameObject* go);
void ResetPuzzleStatics();

}  // namespace content::puzzles::testing
