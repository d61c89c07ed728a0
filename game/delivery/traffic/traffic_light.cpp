/*
 * Counts each phase down and flips isRed once the time falls below zero; exactly zero lasts one
 * more frame.
 */
#include "game/delivery/traffic/traffic_light.h"

namespace game {

void TrafficLight::_TimeCount() {
  curDelayTime -= Time::deltaTime();
  if (curDelayTime >= 0) return;
  curDelayTime = delayTime;
  isRed = !isRed;
  _SetLight();
}

void TrafficLight::_SetLight() {
  if (redLight) redLight->SetSharedMaterial(isRed ? redOn : redOff);
  if (greenLight) greenLight->SetSharedMaterial(isRed ? greenOff : greenOn);
}

}  // namespace game
