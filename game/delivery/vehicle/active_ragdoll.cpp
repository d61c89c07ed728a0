#include "game/delivery/vehicle/active_ragdoll.h"

#include "engine/anim/animator.h"
#include "game/delivery/vehicle/vehicle_player_animations_controller.h"
#include "game/delivery/vehicle/vehicles_manager.h"
#include "game/foundation/helpers.h"
#include "game/shared/player.h"

namespace game {

namespace {
// Free of the state behaviour: a controller swap may drop the behaviour while this waits.
Coroutine RagdollAfterDelay() {
  co_await Helpers::NewWaitForSeconds(ActiveRagdoll::kDelay);
  VehiclesManager* spawner = VehiclesManager::Instance();
  if (!spawner || !spawner->spawnedPlayer) co_return;
  if (auto* look = spawner->spawnedPlayer->GetComponent<VehiclePlayerAnimationsController>()) look->_SetRagdoll(true);
}
}  // namespace

void ActiveRagdoll::Warm() {
  Helpers::NewWaitForSeconds(kDelay);
  Coroutine unstarted = RagdollAfterDelay();  // its frame goes back to the kept frames unrun
}

void ActiveRagdoll::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
  if (Player* player = animator.GetComponentInParent<Player>()) player->StartCoroutine(RagdollAfterDelay());
}

}  // namespace game
