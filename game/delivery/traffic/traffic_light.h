#pragma once
#include "engine/render/material/material.h"
#include "engine/render/renderer/mesh_renderer.h"
#include "game/base/game_namespace.h"

namespace game {

// A traffic light: red and green for the cars on its road in turn, each phase delayTime seconds
// of frame time. Enabling it starts a full phase, and the first switch comes one phase later;
// until then the lamps keep the materials they were authored with. A frame longer than the time
// left switches once and starts the next phase with the full delayTime, not the remainder.
// Disabling freezes the countdown. Cars and pedestrians read isRed.
class TrafficLight : public Behaviour {
 public:
  float delayTime = 6;     // each phase, red and green alike
  float curDelayTime = 0;  // left in the current phase
  Ref<MeshRenderer> redLight;
  Ref<MeshRenderer> greenLight;
  MaterialPtr redOn;
  MaterialPtr greenOn;
  MaterialPtr redOff;
  MaterialPtr greenOff;
  bool isRed = false;  // the start state

 protected:
  void OnEnable() override { curDelayTime = delayTime; }
  void Update() override { _TimeCount(); }

 private:
  // The frame step: the countdown, and at its end the switch and the lamps of the new state.
  void _TimeCount();
  // The lamps of the current state (shared materials of the renderers).
  void _SetLight();
};

}  // namespace game
