/*
 * Lets a tester swap a skin or switch smoke effects by setting a flag, which Update checks each
 * frame.
 */
#include "game/delivery/devtools/test_presentation_toggles.h"

#include "game/delivery/devtools/dev_log.h"

namespace game {

void TestChangeSkinnedMesh::Update() {
  if (!change) return;
  change = false;
  if (!from || !to) {
    DevLog::MissingField(*this, "TestChangeSkinnedMesh", !from ? "from" : "to");
    return;
  }
  from->SetSharedMesh(to->sharedMesh());
  from->SetSharedMaterials(to->sharedMaterials());
}

void TestVehicleSmoke::Start() {
  if (!idleSmoke || !moveSmoke) {
    DevLog::MissingField(*this, "TestVehicleSmoke", !idleSmoke ? "idleSmoke" : "moveSmoke");
    SetEnabled(false);
  }
}

void TestVehicleSmoke::Update() {
  // The moving smoke's own playing state is compared with the flag, so the systems are switched
  // only when the two disagree.
  if (move && !moveSmoke->isPlaying()) {
    idleSmoke->Stop();
    moveSmoke->Play();
  } else if (!move && moveSmoke->isPlaying()) {
    idleSmoke->Play();
    moveSmoke->Stop();
  }
}

}  // namespace game
