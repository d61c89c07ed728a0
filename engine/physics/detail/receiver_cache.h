#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/object/ref.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

namespace engine::detail {

// The behaviours of one object, looked up once and kept until its components change (the
// object's componentsVersion() moves on) or another object is asked about. While no component
// changed anywhere (`epoch`, the World's componentChanges()) the object is not even looked at.
class ReceiverCache {
 public:
  // How many behaviours the object has, the first in `first` (when there is one and `first`
  // points nowhere yet); with `out`, appends those not being destroyed.
  size_t Collect(const GameObject* go, uint64_t epoch, Behaviour** first, std::vector<Ref<Behaviour>>* out);
  // Looks up again at the next Collect, keeping the storage.
  void Forget() { object_ = nullptr; }
  // Room for `count` behaviours, made while the collider is attached so that the first contact
  // it hears allocates nothing.
  void Reserve(size_t count) { behaviours_.reserve(count); }

 private:
  void Check(const GameObject* go);

  const GameObject* object_ = nullptr;
  uint64_t serial_ = 0;  // of the object: another one may come to live at the same address
  uint64_t version_ = 0;
  uint64_t epoch_ = ~uint64_t{0};
  std::vector<Behaviour*> behaviours_;
};

}  // namespace engine::detail
