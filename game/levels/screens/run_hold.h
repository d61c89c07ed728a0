#pragma once
#include "game/base/game_namespace.h"

namespace game {

// How a screen that covers the run (win, fail, pause) stops it and lets it go again. While
// shown it holds the run through MovementDriver::_HoldRun besides shutting the driving gate, so
// that a crash's return to the checkpoint under it leaves the vehicle stopped.
struct RunHold {
  // The gate shut and the run held by `screen`.
  static void Hold(Object* screen);
  // `screen` lets go. With `reopen` the gate opens again, but only when nothing else holds the
  // run and no crash is running (the crash's own return to the checkpoint opens it then);
  // without, it is shut.
  static void Release(Object* screen, bool reopen);
};

}  // namespace game
