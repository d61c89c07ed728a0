/*
 * Closes a customer's puzzle: both outcomes run the same steps and hand the package over, and
 * differ only in the log text and the animation state played.
 */
#include "game/delivery/give_package_go.h"

#include "engine/physics/collider.h"

namespace game {

void GivePackageGO::_SetPuzzleDone() { FinishPuzzle(true); }
void GivePackageGO::_SetPuzzleFailed() { FinishPuzzle(false); }

void GivePackageGO::FinishPuzzle(bool done) {
  if (signContainer) signContainer->SetActive(false);
  if (packageContainer) packageContainer->SetActive(true);
  if (Collider* own = GetComponent<Collider>()) own->SetEnabled(false);
  give = true;
  Debug::Log("Puzzle " + puzzleID + (done ? " Done" : " Failed"));
  _PlayState(done ? "Happy" : "Idle");
}

void GivePackageGO::_PlayState(const std::string& StateName) {
  if (animator) animator->Play(StateName);
}

}  // namespace game
