/*
 * Turns the play state of particle systems into particles with positions. Update keeps one emitter
 * per listed system, spawns from rises in its particle count and from elapsed play time, and drops
 * particles past their lifetime. A particle is stored as origin, start velocity and birth time,
 * and ForEach works out its place, size and alpha from its age. ForEach neither spawns nor expires
 * anything, so Update has to run first.
 */
#include "engine/backend/windowed/particle_visuals.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/object/game_object.h"

namespace engine {

namespace {

// A well-mixed 32-bit hash (from the "lowbias32" family), for repeatable scatter.
uint32_t Mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// Uses the low 24 bits, which a float holds exactly, so the result runs from 0 up to but not
// including 1.
float Unit(uint32_t h) { return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000); }

constexpr int kMaxParticles = 500;

}  // namespace

void ParticleVisuals::Spawn(Emitter& e, Vector3 origin, float now) {
  if (static_cast<int>(e.particles.size()) >= kMaxParticles) return;
  const uint32_t seed = Mix(e.nameHash * 0x9E3779B9U + ++e.serial);
  const float angle = Unit(seed) * 6.2831853f;
  const float spread = 0.3f + 0.7f * Unit(Mix(seed + 1));
  const float lift = 0.6f + 0.4f * Unit(Mix(seed + 2));
  const Vector3 direction = Vector3(std::cos(angle) * spread, lift, std::sin(angle) * spread).normalized();
  e.particles.push_back({origin, direction * settings_.speed, now});
}

void ParticleVisuals::Update(const std::vector<ParticleSystem*>& systems, float now) {
  std::unordered_set<const ParticleSystem*> seen;
  for (ParticleSystem* ps : systems) {
    seen.insert(ps);
    auto it = emitters_.find(ps);
    // An entry found by address counts only while its Ref still yields this system; otherwise a
    // fresh emitter replaces it, particles included.
    if (it == emitters_.end() || it->second.system.get() != ps) {
      Emitter fresh;
      fresh.system = Ref<ParticleSystem>(ps);
      fresh.lastTime = now;
      for (char c : ps->gameObject()->name()) fresh.nameHash = Mix(fresh.nameHash ^ static_cast<uint8_t>(c));
      it = emitters_.insert_or_assign(ps, std::move(fresh)).first;
    }
    Emitter& e = it->second;
    const Vector3 origin = ps->transform()->position();
    const int count = ps->particleCount();
    if (count < e.lastCount && count == 0) e.particles.clear();
    for (int k = e.lastCount; k < count; ++k) Spawn(e, origin, now);
    e.lastCount = count;
    const float dt = std::max(0.0f, now - e.lastTime);
    if (ps->isPlaying()) {
      e.pending += dt * settings_.rate;
      // The remainder carries over: at rate 15, a step of 0.1 s adds 1.5, so one particle spawns
      // and 0.5 waits.
      while (e.pending >= 1.0f) {
        Spawn(e, origin, now);
        e.pending -= 1.0f;
      }
    }
    e.lastTime = now;
    std::erase_if(e.particles, [&](const Particle& p) { return now - p.born > settings_.lifetime; });
  }
  std::erase_if(emitters_, [&](const auto& entry) { return !seen.count(entry.first) || !entry.second.system; });
}

void ParticleVisuals::ForEach(const ParticleSystem* system, float now, std::vector<Drawn>& out) const {
  out.clear();
  auto it = emitters_.find(system);
  if (it == emitters_.end()) return;
  for (const Particle& p : it->second.particles) {
    const float age = std::clamp(now - p.born, 0.0f, settings_.lifetime);
    const float life = age / settings_.lifetime;
    // Closed-form motion from birth, so the result does not depend on the frame rate.
    const Vector3 position = p.origin + p.velocity * age + Vector3(0, 0.5f * settings_.gravity * age * age, 0);
    out.push_back({position, settings_.size * (1.0f - 0.5f * life), 1.0f - life});
  }
}

}  // namespace engine
