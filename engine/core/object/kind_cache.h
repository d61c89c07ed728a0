#pragma once
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/object/component.h"

namespace engine {

// Answers "is this component a T" once per class: a dynamic_cast the first time a class is
// seen, a comparison of type identities after. For walks that ask it of many components of a
// few classes every frame. T must derive from Component without a virtual base (static_cast
// then reaches it).
template <class T>
class KindCache {
 public:
  T* Cast(Component* c) {
    if (!c) return nullptr;
    return IsA(*c) ? static_cast<T*>(c) : nullptr;
  }
  const T* Cast(const Component* c) {
    if (!c) return nullptr;
    return IsA(*c) ? static_cast<const T*>(c) : nullptr;
  }

 private:
  bool IsA(const Component& c) {
    static_assert(std::is_base_of_v<Component, T>, "KindCache is for component types");
    const std::type_info* type = &typeid(c);
    if (last_ < seen_.size() && seen_[last_].first == type) return seen_[last_].second;
    for (std::size_t i = 0; i < seen_.size(); ++i) {
      if (seen_[i].first == type) {
        last_ = i;
        return seen_[i].second;
      }
    }
    seen_.emplace_back(type, dynamic_cast<const T*>(&c) != nullptr);
    last_ = seen_.size() - 1;
    return seen_.back().second;
  }

  std::vector<std::pair<const std::type_info*, bool>> seen_;
  std::size_t last_ = 0;
};

}  // namespace engine
