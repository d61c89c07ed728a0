#include "engine/core/object/component.h"

#include "engine/core/object/game_object.h"

namespace engine {

// A copy belongs to no object until AddComponent attaches it.
Component::Component(const Component& other) : Object(other) {}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
  static const std::string kNone;
  return gameObject_ ? gameObject_->tag() : kNone;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

}  // namespace engine
