#include "engine/physics/detail/receiver_cache.h"

#include "engine/core/object/game_object.h"
#include "engine/physics/collider.h"

namespace engine::detail {

bool ReceiverCache::Matches(const GameObject* go) const {
  if (go != object_) return false;
  const auto& components = go->components();
  if (components.size() != seen_.size()) return false;
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i].get() != seen_[i].first || components[i]->handle().serial != seen_[i].second) return false;
  }
  return true;
}

void ReceiverCache::Collect(const GameObject* go, std::vector<Ref<Behaviour>>& out) {
  if (!go) return;
  if (!Matches(go)) {
    object_ = go;
    seen_.clear();
    behaviours_.clear();
    for (const auto& c : go->components()) {
      seen_.emplace_back(c.get(), c->handle().serial);
      // Colliders have no contact callbacks of their own.
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !dynamic_cast<Collider*>(b)) behaviours_.push_back(b);
    }
  }
  for (Behaviour* b : behaviours_) {
    if (!b->isBeingDestroyed()) out.emplace_back(b);
  }
}

}  // namespace engine::detail
