#pragma once

namespace game {

// The start-up hook: run once at application start, before the first scene loads.
struct Bootstrapper {
  // Creates the persistent manager objects from the templates "SoundManager", "AdsManager",
  // "LevelManager" and "DataLog", in that order, and keeps each alive across scene loads. A
  // missing template is logged and skipped.
  static void Execute();
};

}  // namespace game
