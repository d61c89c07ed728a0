#pragma once
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/extras/vcam/virtual_camera.h"
#include "game/foundation/game_namespace.h"

namespace game {

// A customer waiting for a package. A customer may carry a puzzle: its id is also the name of
// the puzzle's scene ("" for none).
class GivePackageGO : public Behaviour {
 public:
  std::string puzzleID;
  bool give = false;  // the package has been handed over
  Ref<GameObject> npcContainer;
  Ref<GameObject> packageContainer;  // the delivered package shown at the customer
  Ref<GameObject> signContainer;     // the waiting sign
  Ref<VirtualCamera> npcCam;
  std::string npcName;
  std::vector<std::string> Conversations;
  Ref<Animator> animator;  // may be absent
  int puzzleCash = 2000;   // not read by the game

  // After this customer's puzzle: shows the package, hides the sign, switches the customer's own
  // collider off, marks it given, logs "Puzzle <id> Done" (or " Failed") and plays "Happy"
  // (or "Idle"). No counter changes.
  void _SetPuzzleDone();
  void _SetPuzzleFailed();
  // Plays a state by name; nothing without an animator.
  void _PlayState(const std::string& StateName);

 private:
  void FinishPuzzle(bool done);
};

}  // namespace game
