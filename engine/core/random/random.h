#pragma once

#include <cstdint>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

namespace engine {

// Seeded pseudo-random numbers that repeat exactly on every platform and
// compiler: PCG32 (O'Neill's XSH-RR variant) and our own mapping to ranges,
// since the standard distributions differ between standard libraries.
//
// Not thread-safe; give each user its own source.
class RandomSource {
 public:
  explicit RandomSource(std::uint32_t seed);

  // Restarts the sequence as if freshly constructed with `seed`.
  void InitState(std::uint32_t seed);

  // The whole generator state; restoring it replays the same numbers.
  std::uint64_t state() const { return state_; }
  void SetState(std::uint64_t state) { state_ = state; }

  // Uniform over all 32-bit values.
  std::uint32_t NextUInt32();

  // Uniform in [min, max). Returns min when max <= min (the value is then not
  // random; a draw is still consumed so sequences do not depend on arguments).
  int Range(int min, int max);
  // Uniform in [min, max], both ends included; the order of min and max does
  // not matter. Arguments must be finite.
  float Range(float min, float max);
  // Uniform in [0, 1], both ends included.
  float value();

  // Uniform over the disc / ball of radius 1 (boundary included).
  Vector2 insideUnitCircle();
  Vector3 insideUnitSphere();
  // Uniform over the sphere's surface: length 1 up to float rounding.
  Vector3 onUnitSphere();

 private:
  // Uniform in [0, bound), bound > 0, without modulo bias.
  std::uint32_t Below(std::uint32_t bound);

  std::uint64_t state_ = 0;
};

}  // namespace engine
