/*
 * Opens a puzzle offer, then either lets the delivery run continue or starts the puzzle, and keeps
 * the run held and the vehicle immune in between. Opening takes a hold in the dialog's own name;
 * declining and a paid ad both end through HideOffer and ReleaseRun. Accepting passes the hold to
 * the level flow, loads the puzzle's scene on top and leaves puzzlePlaying_ set, which lets the
 * later OnPuzzleTrigger(false) release the run. Each manager is looked up at the moment of use,
 * and its step is skipped when it is absent.
 */
#include "game/puzzles/shared/puzzle_ui.h"

#include "game/delivery/following/delivery_movement.h"
#include "game/delivery/following/movement_driver.h"
#include "game/delivery/run/delivery_camera_manager.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/triggers/vehicle_collider_detector.h"
#include "game/delivery/vehicle/vehicles_manager.h"
#include "game/foundation/helpers.h"
#include "game/levels/flow/level_controller.h"
#include "game/services/ads_manager.h"

namespace game {

namespace {
void Show(const Ref<GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}
void SetLabel(const Ref<Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}
// Through the spawned vehicle itself: while a puzzle plays its manager's object is hidden, and
// the manager only looks at active children.
void SetImmortal(bool immortal) {
  VehiclesManager* spawner = VehiclesManager::Instance();
  if (!spawner) return;
  if (Vehicles* vehicle = spawner->spawnedVehicle.get()) {
    if (auto* detector = vehicle->GetComponentInChildren<VehicleColliderDetector>(true)) {
      detector->isImmortal = immortal;
      return;
    }
  }
  // Reached when no vehicle has been spawned or the spawned one carries no detector; the manager
  // then applies the setting in its own way.
  spawner->_SetPuzzle(immortal);
}
}  // namespace

void PuzzleUI::Awake() { LevelController::OnPuzzleTrigger.Add(this, &PuzzleUI::OnPuzzleTrigger); }

void PuzzleUI::OnDestroy() { LevelController::OnPuzzleTrigger.Remove(this, &PuzzleUI::OnPuzzleTrigger); }

void PuzzleUI::OnEnable() {
  Show(adBttn, false);
  Show(okBttn, false);
  Show(closeBttn, false);
}

void PuzzleUI::SetDim(bool on) {
  if (puzzleDimBG) puzzleDimBG->SetEnabled(on);
}

void PuzzleUI::_SetConversations(const std::string& puzzleIDStr, const std::string& nameStr,
                                 const std::vector<std::string>& stringList) {
  puzzleID = puzzleIDStr;
  npcName = nameStr;
  Conversations = stringList;
  Show(popup, true);
  SetDim(true);
  SetImmortal(true);
  // The hold is keyed by its holder, so ReleaseRun has to pass the same `this` to drop it.
  if (MovementDriver* input = MovementDriver::Instance()) input->_HoldRun(this, true);
  // A typing left from an earlier offer is stopped first, or two coroutines would write to the
  // same label in turn. The new one starts only if the panel is really active, which a hidden
  // parent can prevent even after Show.
  StopCoroutine(typing_);
  if (gameObject()->activeInHierarchy()) typing_ = StartCoroutine(TypeConversations());
}

Coroutine PuzzleUI::TypeConversations() {
  Show(closeBttn, true);
  SetLabel(popupTitleText, npcName);
  SetLabel(contentText, "");
  const std::vector<std::string> lines = Conversations;  // the list may change while typing
  std::string shown;
  for (size_t line = 0; line < lines.size(); ++line) {
    // Cleared at the start of the next line instead of the end of this one, so the last line stays
    // readable. "Hi" then "Yo" shows H, Hi, Y, Yo: four waits, 0.05 seconds.
    if (line > 0) shown.clear();
    for (char c : lines[line]) {
      shown += c;
      SetLabel(contentText, shown);
      co_await Helpers::NewWaitForSeconds(kTypeWait);
    }
  }
  Show(adBttn, true);
  Show(okBttn, true);
}

void PuzzleUI::HidePopup() { Show(popup, false); }

void PuzzleUI::HideOffer() {
  if (DeliveryCameraManager* cameras = DeliveryCameraManager::Instance()) cameras->_BackToFollowCam();
  Show(popup, false);
  SetDim(false);
}

void PuzzleUI::ReleaseRun() {
  if (MovementDriver* input = MovementDriver::Instance()) {
    input->_HoldRun(this, false);
    // Both holds are dropped because this serves two endings: after a close or an ad the dialog
    // holds the run, after a puzzle the level flow does too.
    if (LevelController* flow = LevelController::Instance()) input->_HoldRun(flow, false);
    input->canMove = true;
  }
  SetImmortal(false);
}

void PuzzleUI::_CloseButton() {
  HideOffer();
  ReleaseRun();
}

void PuzzleUI::_RewardAd() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  // With the serial at 3 when the ad is shown, one hiding makes it 4, and the late reward finds 3
  // against 4 and pays nothing.
  const int shown = shownSerial_;
  ads->ShowRewardedFor(RewardedSlot::Puzzle_x3Cash_RewardedAd, this, [this, shown] {
    if (shown == shownSerial_) _RewardAdDone();
  });
}

void PuzzleUI::_RewardAdDone() {
  if (DeliveryController* controller = DeliveryController::Instance()) controller->_AddPuzzleCash(puzzleCash);
  HideOffer();
  ReleaseRun();
  Debug::Log("Puzzle reward ad");
}

void PuzzleUI::_LoadPuzzleScene() {
  // Checked before the hand-over record is written or the flow takes its hold, so a bad id can go
  // through the plain close with nothing to undo.
  if (Scenes::manager().BuildIndexOf(puzzleID) < 0) {
    Debug::LogWarning("Puzzle \"" + puzzleID + "\" names no scene of the build list; the offer closes");
    _CloseButton();
    return;
  }
  // The run stays held, and the vehicle immune, until the puzzle has ended. The offer is hidden
  // with the run, and a hidden screen holds nothing, so the level flow, which ends the puzzle,
  // holds the run on its behalf.
  HideOffer();
  if (MovementDriver* input = MovementDriver::Instance()) {
    input->canMove = false;
    if (LevelController* flow = LevelController::Instance()) input->_HoldRun(flow, true);
  }
  puzzlePlaying_ = true;

  DeliveryController* controller = DeliveryController::Instance();
  if (controller && controller->deliveryDataTransferObj) {
    controller->deliveryDataTransferObj->puzzleID = puzzleID;
    // Cleared so that the result of an earlier puzzle cannot pass for this one's.
    controller->deliveryDataTransferObj->puzzleDone = false;
  }
  if (controller) controller->_SetPuzzleData();
  VehiclesManager* spawner = VehiclesManager::Instance();
  if (Vehicles* vehicle = spawner ? spawner->spawnedVehicle.get() : nullptr) {
    if (auto* follower = vehicle->GetComponent<DeliveryMovement>()) follower->_SetPuzzleData();
  }
  Scenes::LoadScene(puzzleID, LoadSceneMode::Additive);
  if (LevelController* flow = LevelController::Instance()) flow->TriggerPuzzleControl(true);
}

void PuzzleUI::OnPuzzleTrigger(bool started) {
  // The dialog also hears the start it raises itself, and ends of puzzles it did not start; both
  // are ignored.
  if (started || !puzzlePlaying_) return;
  puzzlePlaying_ = false;
  ReleaseRun();
}

}  // namespace game
