#pragma once
#include <string>

#include "engine/ui/immediate/gui.h"
#include "game/base/game_namespace.h"

namespace game {

// A frame-time label in the top-left corner: the application's target frame rate becomes 60 when
// it is created; each frame deltaTime moves a tenth of the way to the unscaled frame time; the
// immediate-mode UI shows "{ms} ms ({fps} fps)" as wide as the screen and 2 % of its height high,
// in dark blue. Until a frame time exists the rate reads 0.
class FPSDisplay : public GuiBehaviour {
 public:
  float deltaTime = 0;  // smoothed, seconds

  // "16.7 ms (60 fps)" for a deltaTime of 1/60 s.
  static std::string Label(float deltaTime);

 protected:
  void Awake() override;
  void Update() override;
  void OnGUI() override;
};

}  // namespace game
