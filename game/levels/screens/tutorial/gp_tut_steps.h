#pragma once
#include "game/levels/screens/tutorial/gp_tut_controller.h"

namespace game {

// A step of the gameplay tutorial: while its object is active, a tap (pointer button or touch
// going down) moves its controller on. The tap that showed the step does not count for it.
class GpTutStep : public Behaviour {
 public:
  Ref<GPTutController> gPTutController;

 protected:
  void OnEnable() override { shownFrame_ = Time::frameCount(); }
  void Update() override;

 private:
  int shownFrame_ = -1;
};

// One class per step kind: hold to drive, swipe to change lanes, deliver to customers.
class GpTut1 : public GpTutStep {};
class GpTut2 : public GpTutStep {};
class GpTut3 : public GpTutStep {};

}  // namespace game
