#pragma once
#include <cstdint>

namespace engine {

// Identity of a live engine object: a slot in the World's registry plus a serial that is unique
// for the whole process, so a handle never resolves to a later object that reuses the slot, not
// even one of a later World.
struct ObjectHandle {
  uint32_t index = 0;
  uint64_t serial = 0;  // 0 = no object

  bool operator==(const ObjectHandle&) const = default;
};

}  // namespace engine
