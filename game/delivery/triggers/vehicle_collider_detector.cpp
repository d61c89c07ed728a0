/*
 * Sorts each trigger contact by the marker components on the other collider and passes it to them.
 * The checks are independent, so one collider carrying several markers sets off each of them. Both
 * kinds of trap end in TrapContact, which starts the immunity that IsImmune tests at the next
 * TrapHit.
 */
#include "game/delivery/triggers/vehicle_collider_detector.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/delivery/run/delivery_ui_manager.h"
#include "game/delivery/sounds/delivery_sound.h"
#include "game/delivery/triggers/end_road_go.h"
#include "game/delivery/triggers/get_package_go.h"
#include "game/delivery/triggers/give_package_go.h"
#include "game/delivery/triggers/trap_hit.h"
#include "game/delivery/triggers/way3_trap.h"
#include "game/foundation/audio_system.h"

namespace game {

void VehicleColliderDetector::SetImmortal(float time) {
  imortalTime = time;
  // The later end wins: immune until 10, a call at time 5 for 3 seconds would end at 8, so 10
  // stays.
  immortalUntil = std::max(immortalUntil, Time::time() + time);
}

// The end is exclusive: at exactly immortalUntil the timed immunity is over.
bool VehicleColliderDetector::IsImmune() const { return isImmortal || Time::time() < immortalUntil; }

void VehicleColliderDetector::TrapContact() {
  SetImmortal(kCrashImmunity);
  if (DeliverySound* sound = DeliverySound::Instance()) sound->m_Crash.Raise();
  AudioSystem::HapticTap(HapticType::Rigid);
}

void VehicleColliderDetector::OnTriggerEnter(Collider* other) {
  if (!other) return;
  if (auto* end = other->GetComponent<EndRoadGO>()) {
    end->onEndPosSet = true;
    if (DeliveryUIManager* ui = DeliveryUIManager::Instance()) ui->_ActiveEndGameUI(true);
  }
  if (auto* pickUp = other->GetComponent<GetPackageGO>()) {
    pickUp->_GetPackage();
    AudioSystem::HapticTap(HapticType::Soft);
  }
  if (auto* customer = other->GetComponent<GivePackageGO>()) {
    customer->_GivePackage();
    AudioSystem::HapticTap(HapticType::Soft);
  }
  if (!IsImmune()) {
    if (auto* trap = other->GetComponent<TrapHit>()) {
      trap->_SetVehicleCrash();
      TrapContact();
    }
  }
  // Stands outside the immunity test, so it also runs right after a TrapHit on the same collider
  // has started an immunity.
  if (auto* trap = other->GetComponent<Way3Trap>()) {
    trap->_SetVehicleCrash();
    TrapContact();
  }
}

}  // namespace game
