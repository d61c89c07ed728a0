#pragma once
#include "game/base/game_namespace.h"

namespace game {

// The pause panel. While its object is shown the game's time stands still (time scale 0) and the
// run is held; hiding it sets time scale 1 and lets the run go, driving again only when no other
// screen (fail, win) holds it and no crash is running. Its destruction (the scene going while
// paused) also sets time scale 1.
class PauseUI : public Behaviour {
 public:
  // Restart: the level flow loads the same level again (it sets time scale 1).
  void RestartLevel();
  // Main menu.
  void ToMainMenu();

  const NamedOperations* Operations() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Time::SetTimeScale(1); }
};

}  // namespace game
