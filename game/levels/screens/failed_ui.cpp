/*
 * Checks the run's crash count every frame and opens the fail popup at the limit. Opening holds
 * the run and sends the summary; from there Continue undoes the opening after a rewarded ad, while
 * Replay leaves through the level flow.
 */
#include "game/levels/screens/failed_ui.h"

#include "game/delivery/following/delivery_movement.h"
#include "game/delivery/run/delivery_controller.h"
#include "game/delivery/vehicle/vehicles_manager.h"
#include "game/foundation/audio_system.h"
#include "game/levels/flow/level_controller.h"
#include "game/levels/screens/level_summary.h"
#include "game/levels/screens/run_hold.h"
#include "game/services/ads_manager.h"

namespace game {

namespace {
constexpr RewardedSlot kContinueSlot = RewardedSlot::Delivery_x3Cash_RewardedAd;
}  // namespace

// With a popup its own flag decides, so hiding it from elsewhere also counts as closing, and the
// next check opens it again while the crashes are at the limit.
bool FailedUI::IsOpen() const { return popup ? popup->activeSelf() : open_; }

void FailedUI::_Setup() {
  open_ = false;
  if (popup) popup->SetActive(false);
}

void FailedUI::_CheckActive() {
  const DeliveryController* run = DeliveryController::Instance();
  // The count stays at the limit while the popup is up; without IsOpen() the sound and the record
  // would repeat every frame.
  if (!run || run->crashCount < kFailCrashes || IsOpen()) return;
  if (AudioSystem* audio = AudioSystem::Instance()) {
    audio->PauseMusic();
    audio->PlaySound(loseSound, kSoundVolume);
  }
  open_ = true;
  replayTaken_ = false;
  if (popup) popup->SetActive(true);
  if (animator) animator->SetInteger("AnimIndex", kSadPose);
  RunHold::Hold(this);
  endTime = LevelSummary::EndTimeNow();
  LevelSummary::Send(*this, deliData.get(), endTime, "0", "0", "0");
}

void FailedUI::_BttnContinue() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->IsRewardedLoaded(kContinueSlot)) return;
  if (AudioSystem* audio = AudioSystem::Instance()) audio->ResumeMusic();
  ads->ShowRewardedFor(kContinueSlot, this, [this] { _ContinueDone(); });
}

void FailedUI::_ContinueDone() {
  // Cleared before _Setup hides the popup, or the next Update would open it again.
  if (DeliveryController* run = DeliveryController::Instance()) run->crashCount = 0;
  RunHold::Release(this, true);
  VehiclesManager* spawner = VehiclesManager::Instance();
  if (Vehicles* vehicle = spawner ? spawner->spawnedVehicle.get() : nullptr) {
    if (auto* follower = vehicle->GetComponent<DeliveryMovement>()) {
      // The follower makes the return itself; here its timer is only set to the full
      // timeToBackCheckPoint.
      follower->curTimeToBackCheckPoint = follower->timeToBackCheckPoint;
    }
  }
  _Setup();
  Debug::Log("continue delivery");
}

void FailedUI::_BttnReplay() {
  if (replayTaken_) return;
  replayTaken_ = true;
  if (LevelController* flow = LevelController::Instance()) flow->ReloadDeliveryScene();
  if (AudioSystem* audio = AudioSystem::Instance()) audio->ResumeMusic();
}

const NamedOperations* FailedUI::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<FailedUI>({
      {"_BttnContinue", &FailedUI::_BttnContinue},
      {"_BttnReplay", &FailedUI::_BttnReplay},
  });
  return &ops;
}

}  // namespace game
