#include "engine/core/object/object_registry.h"

#include <atomic>

namespace engine {

namespace {
// Process-wide so that serials never repeat across Worlds; it holds no game state.
std::atomic<uint64_t> g_nextSerial{1};
}  // namespace

ObjectHandle ObjectRegistry::Register(Object* object) {
  uint64_t serial = g_nextSerial.fetch_add(1, std::memory_order_relaxed);
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index] = Slot{object, serial};
  return ObjectHandle{index, serial};
}

void ObjectRegistry::Release(ObjectHandle handle) {
  if (!IsAlive(handle)) return;
  slots_[handle.index] = Slot{};
  free_.push_back(handle.index);
}

}  // namespace engine
