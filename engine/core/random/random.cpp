#include "engine/core/random/random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
// Stream 54 of the reference implementation, so its published output checks ours.
constexpr std::uint64_t kIncrement = (54ULL << 1) | 1;

// value() picks one of the 2^24 + 1 evenly spaced floats k / 2^24, all exact.
constexpr std::uint32_t kValueSteps = 1u << 24;
constexpr double kValueScale = 1.0 / kValueSteps;

}  // namespace

RandomSource::RandomSource(std::uint32_t seed) { InitState(seed); }

void RandomSource::InitState(std::uint32_t seed) {
  // The reference seeding: step, add the seed, step.
  state_ = 0;
  NextUInt32();
  state_ += seed;
  NextUInt32();
}

std::uint32_t RandomSource::NextUInt32() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

std::uint32_t RandomSource::Below(std::uint32_t bound) {
  // Rejects the few lowest draws that would make some results more likely.
  const std::uint32_t threshold = (0u - bound) % bound;
  for (;;) {
    const std::uint32_t r = NextUInt32();
    if (r >= threshold) return r % bound;
  }
}

int RandomSource::Range(int min, int max) {
  if (max <= min) {
    NextUInt32();
    return min;
  }
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

float RandomSource::value() { return static_cast<float>(Below(kValueSteps + 1) * kValueScale); }

float RandomSource::Range(float min, float max) {
  const double t = Below(kValueSteps + 1) * kValueScale;
  const auto result = static_cast<float>(min + (static_cast<double>(max) - min) * t);
  // Rounding to float may step just past an end.
  return std::clamp(result, std::min(min, max), std::max(min, max));
}

Vector2 RandomSource::insideUnitCircle() {
  for (;;) {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

Vector3 RandomSource::insideUnitSphere() {
  for (;;) {
    const float x = Range(-1.0f, 1.0f);
    const float y = Range(-1.0f, 1.0f);
    const float z = Range(-1.0f, 1.0f);
    if (x * x + y * y + z * z <= 1.0f) return {x, y, z};
  }
}

Vector3 RandomSource::onUnitSphere() {
  for (;;) {
    // A uniform point of the ball, pushed out to the surface; points too
    // near the centre have no reliable direction.
    const double x = Range(-1.0f, 1.0f);
    const double y = Range(-1.0f, 1.0f);
    const double z = Range(-1.0f, 1.0f);
    const double lengthSquared = x * x + y * y + z * z;
    if (lengthSquared > 1e-6 && lengthSquared <= 1.0) {
      const double inverse = 1.0 / std::sqrt(lengthSquared);
      return {static_cast<float>(x * inverse), static_cast<float>(y * inverse), static_cast<float>(z * inverse)};
    }
  }
}

}  // namespace engine
