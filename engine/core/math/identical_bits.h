#pragma once
#include <cstring>

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"

namespace engine {

// Bit-for-bit equality: a value written again unchanged is told apart from -0 for 0 or a NaN,
// so whatever was worked out from the old bits still holds for the new ones.
inline bool IdenticalBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }
inline bool IdenticalBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }
inline bool IdenticalBits(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof(Quaternion)) == 0; }

}  // namespace engine
