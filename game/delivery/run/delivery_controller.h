#pragma once
#include "game/base/static_instance.h"
#include "game/foundation/money_display_data.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace game {

// The delivery run's counters, its set-up once the map has found its start lane, and the puzzle
// hand-off with the hand-over record. It sits under the object that the delivery scene hides
// while a puzzle plays, so becoming active again is the return from a puzzle.
class DeliveryController : public StaticInstance<DeliveryController> {
 public:
  Ref<MoneyDisplayData> moneyDisplayDataObj;
  Ref<DeliveryDataTransferObj> deliveryDataTransferObj;
  bool isPlaying = false;  // not used
  int deliveryInBag = 0;      // packages picked up; never lowered
  int deliveryDoneCount = 0;  // packages handed over
  int crashCount = 0;         // the fail screen opens at 5
  float playTime = 0;         // seconds the run has been active, stopped or crashed included
  int puzzleCash = 0;         // won in puzzles, paid out by the win screen

  static constexpr int kTargetFrameRate = 60;

  // The run's set-up, called by the map: spawns the vehicle and driver, hides the puzzle offer
  // and the win screen, resets the throttle and clears the hand-over record's saved state.
  void _SpawnedMapGamePlaysetup();
  // With a puzzle id in the record: the current map detail marks that puzzle's customer (when
  // there is a map); then, in any case, the record is cleared.
  void _BackFromPuzzle();
  // Saves the packages in the bag, the packages handed over and the play time into the record
  // before a puzzle; _LoadPuzzle copies them back.
  void _SetPuzzleData();
  void _LoadPuzzle();
  void _AddPuzzleCash(int cashNum) { puzzleCash += cashNum; }
  // Adds to the wallet's cash as a level reward.
  void _AddCash(int cashNum);
  // What starting the scene and every frame do.
  void _GameplaySetup();
  void _TimeCount();

  // The level being played: the hand-over record's level, 0 without a run controller or record.
  static int CurrentLevel();

 protected:
  // Sets the 60 fps target, then becomes the instance.
  void Awake() override;
  void OnEnable() override { _BackFromPuzzle(); }
  void Start() override { _GameplaySetup(); }
  void Update() override { _TimeCount(); }
};

}  // namespace game
