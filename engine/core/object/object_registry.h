#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/object/object_handle.h"

namespace engine {

class Object;

// The World's table of live objects. Handles resolve through it; a released slot reads as none.
class ObjectRegistry {
 public:
  ObjectHandle Register(Object* object);
  void Release(ObjectHandle handle);

  Object* Resolve(ObjectHandle handle) const {
    if (handle.serial == 0 || handle.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[handle.index];
    return slot.serial == handle.serial ? slot.object : nullptr;
  }
  bool IsAlive(ObjectHandle handle) const { return Resolve(handle) != nullptr; }
  size_t liveCount() const { return slots_.size() - free_.size(); }

  // The registry of the current World; set by World::MakeCurrent.
  static ObjectRegistry* current() { return current_; }
  static void SetCurrent(ObjectRegistry* registry) { current_ = registry; }

 private:
  struct Slot {
    Object* object = nullptr;
    uint64_t serial = 0;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  static inline ObjectRegistry* current_ = nullptr;
};

}  // namespace engine
