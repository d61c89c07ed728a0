/*
 * Keeps the contact-listening behaviours of the last object asked about. Collect goes straight to
 * the kept list when object and epoch both match; otherwise Check compares object, serial and
 * component version and refills the list only if one differs.
 */
#include "engine/physics/detail/receiver_cache.h"

#include "engine/core/object/game_object.h"

namespace engine::detail {

size_t ReceiverCache::Collect(const GameObject* go, uint64_t epoch, Behaviour** first,
                              std::vector<Ref<Behaviour>>* out) {
  if (!go) return 0;
  if (go != object_ || epoch != epoch_) Check(go);
  epoch_ = epoch;
  if (out) {
    for (Behaviour* b : behaviours_) {
      // Tested at each call, as the flag is not part of what is cached; the returned count still
      // includes a behaviour left out here.
      if (!b->isBeingDestroyed()) out->emplace_back(b);
    }
  }
  if (first && !*first && !behaviours_.empty()) *first = behaviours_.front();
  return behaviours_.size();
}

void ReceiverCache::Check(const GameObject* go) {
  if (go != object_ || go->handle().serial != serial_ || go->componentsVersion() != version_) {
    object_ = go;
    serial_ = go->handle().serial;
    version_ = go->componentsVersion();
    behaviours_.clear();
    for (const auto& c : go->components()) {
      // Only behaviours that declare a contact callback would do anything with one (colliders,
      // bodies and joints declare none).
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->listensForContacts()) behaviours_.push_back(b);
    }
  }
}

}  // namespace engine::detail
