#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/core/object/ref.h"
#include "engine/render/particles/particle_system.h"

namespace engine {

// What particle systems look like on screen. The render layer keeps only a system's playback
// state, so the backend makes up the particles: a playing system emits a steady stream from its
// position, Emit bursts add their count at once, Clear (the count going back to 0) removes them;
// each particle rises and spreads, falls a little and fades out. The motion follows game time and
// a seeded hash, so the same run looks the same; it never changes the game.
class ParticleVisuals {
 public:
  struct Particle {
    Vector3 origin;
    Vector3 velocity;
    float born = 0;
  };
  struct Settings {
    float rate = 15;      // per second while playing
    float lifetime = 0.8f;
    float speed = 2.0f;
    float size = 0.3f;
    float gravity = -2.0f;
  };

  // Advances every listed system to game time `now`; systems not listed are forgotten.
  void Update(const std::vector<ParticleSystem*>& systems, float now);

  // A live particle's place, size and alpha at `now`.
  struct Drawn {
    Vector3 position;
    float size;
    float alpha;
  };
  void ForEach(const ParticleSystem* system, float now, std::vector<Drawn>& out) const;

  const Settings& settings() const { return settings_; }

 private:
  struct Emitter {
    Ref<ParticleSystem> system;
    std::vector<Particle> particles;
    float lastTime = 0;
    float pending = 0;  // fractional emission carried over
    int lastCount = 0;
    uint32_t serial = 0;
    uint32_t nameHash = 0;  // seeds the scatter: the same object scatters the same way every run
  };
  void Spawn(Emitter& e, Vector3 origin, float now);

  Settings settings_;
  std::unordered_map<const ParticleSystem*, Emitter> emitters_;
};

}  // namespace engine
