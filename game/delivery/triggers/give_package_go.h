#pragma once
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/extras/vcam/virtual_camera.h"
#include "game/base/game_namespace.h"

namespace game {

// A customer waiting for a package, served once per activation. A customer may carry a puzzle:
// its id is also the name of the puzzle's scene ("" for none). Handing the package to such a
// customer turns the view to its camera, opens the puzzle offer and stops the vehicle.
// Animation states, played by name when there is an animator: "Wave", "Idle", "Happy", "Walk".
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

  // The first time: counts the delivery, hides the sign, shows the package, offers the puzzle
  // if there is one, and plays "Happy".
  void _GivePackage();
  // With a puzzle id: the customer's camera goes live, the offer opens with the id, the name and
  // the lines, the vehicle stops and "Idle" plays.
  void _SetPuzzle();
  // After this customer's puzzle: shows the package, hides the sign, switches the customer's own
  // collider off, marks it given, logs "Puzzle <id> Done" (or " Failed") and plays "Happy"
  // (or "Idle"). No counter changes.
  void _SetPuzzleDone();
  void _SetPuzzleFailed();
  // Plays a state by name; nothing without an animator.
  void _PlayState(const std::string& StateName);
  void _AnimPlayWalk() { _PlayState("Walk"); }

 protected:
  // Waiting again: not given, sign shown, package hidden, "Wave".
  void OnEnable() override;

 private:
  void FinishPuzzle(bool done);
};

}  // namespace game
