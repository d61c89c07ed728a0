#pragma once
#include <string>
#include <vector>

#include "game/base/game_namespace.h"

namespace game {

// The gameplay tutorial: step objects shown one at a time over the run (it neither pauses nor
// stops anything), each tap on a step showing the next. After the last one the done flag (1
// under `tut`) is stored, the tutorial-completed event is sent, once, and the controller's
// object hides; with the flag stored it hides at its start. Leaving mid-way starts it over.
class GPTutController : public Behaviour {
 public:
  std::vector<Ref<GameObject>> steps;
  std::string tut;   // preference key of the done flag
  int curStep = -1;  // the step showing

  // The next step, or the end.
  void _NextStep();

 protected:
  void Start() override { _SetActiveTut(); }

 private:
  void _SetActiveTut();
  int _GetTutStats() const;
  void _SetTutStats();
};

}  // namespace game
