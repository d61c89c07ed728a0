#pragma once
#include "game/levels/map/tarnix.h"

namespace Tarnix {

// The package's one-instance managers keep the first live one: `self` becomes `instance` unless
// another is there already, in which case self destroys its own object and this gives false.
template <class T>
bool KeepFirstInstance(Ref<T>& instance, T* self) {
  if (instance && instance.get() != self) {
    Object::Destroy(self->gameObject());
    return false;
  }
  instance = self;
  return true;
}

}  // namespace Tarnix
