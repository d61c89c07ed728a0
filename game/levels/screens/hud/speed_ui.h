#pragma once
#include "engine/ui/graphics/text.h"
#include "game/base/game_namespace.h"

namespace game {

// The HUD's speed readout: after every update, while there is a vehicle and driving is on, the
// whole km/h of the vehicle's top speed times the throttle. With driving off it keeps the last
// number. The label is written only when the number changes.
class SpeedUI : public Behaviour {
 public:
  Ref<Text> speedTmp;

  // The number shown, -1 before the first.
  int shownSpeed() const { return shown_; }

 protected:
  void LateUpdate() override;

 private:
  int shown_ = -1;
};

}  // namespace game
