#pragma once
#include "game/base/game_namespace.h"

namespace game {

// A package pick-up point: used once per activation.
class GetPackageGO : public Behaviour {
 public:
  bool get = false;  // the package has been picked up
  Ref<GameObject> meshContainer;  // the package model shown while it waits

  // The first time: counts the package into the run's bag and hides the model.
  void _GetPackage();

 protected:
  void OnEnable() override;
};

}  // namespace game
