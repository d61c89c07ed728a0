#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/object/ref.h"

namespace engine {
class Behaviour;
class Component;
class GameObject;
}  // namespace engine

namespace engine::detail {

// The behaviours of one object, looked up once and then checked cheaply: the components are
// compared by address and serial, so a component added, removed or replaced redoes the lookup.
class ReceiverCache {
 public:
  // Appends the object's live behaviours to `out`.
  void Collect(const GameObject* go, std::vector<Ref<Behaviour>>& out);
  // Looks up again at the next Collect, keeping the storage.
  void Forget() { object_ = nullptr; }

 private:
  bool Matches(const GameObject* go) const;

  const GameObject* object_ = nullptr;
  std::vector<std::pair<const Component*, uint64_t>> seen_;
  std::vector<Behaviour*> behaviours_;
};

}  // namespace engine::detail
