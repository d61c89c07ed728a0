#pragma once
#include "game/base/static_instance.h"

namespace game {

// Shows or hides its own object from a button (the pause panel's, for one).
class DeactiveObject : public StaticInstance<DeactiveObject> {
 public:
  void Deative() { gameObject()->SetActive(false); }
  void Active() { gameObject()->SetActive(true); }

  const NamedOperations* Operations() const override {
    static const NamedOperations ops = NamedOperations::Of<DeactiveObject>({
        {"Deative", &DeactiveObject::Deative},
        {"Active", &DeactiveObject::Active},
    });
    return &ops;
  }
};

}  // namespace game
