#pragma once
#include "game/base/game_namespace.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace game {

// The end of a puzzle, bound to the end buttons of its result panels. Done and failed set the
// hand-over record's `puzzleDone`, start the mission record of the company log on this component
// (with the record's puzzle id and "success" or "failed"), begin unloading this puzzle's own
// scene and raise OnPuzzleTrigger(false), on which the run comes back and marks the customer.
// Done also adds kDoneCash to the run's puzzle cash while a run controller lives.
// Only the first of them acts for a scene: a second tap, even on the other panel, does nothing.
class TestPuzzle : public Behaviour {
 public:
  Ref<DeliveryDataTransferObj> deliveryDataTransferObj;

  static constexpr int kDoneCash = 2000;

  void _PuzzleDone();
  void _PuzzleFailed();

  // Whether done or failed has already acted.
  bool ended() const { return ended_; }

  const NamedOperations* Operations() const override;

 private:
  void _UnloadScenePuzzle();
  void SendMission(const char* isWin);

  bool ended_ = false;
};

}  // namespace game
