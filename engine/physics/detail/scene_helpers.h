#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "engine/core/math/identical_bits.h"
#include "engine/core/object/game_object.h"
#include "engine/physics/detail/bullet_math.h"

// Small pieces the physics scene uses on every step.
namespace engine::detail {

// The object's world pose, without scale.
inline btTransform ObjectPose(const GameObject& go) {
  const Transform* t = go.transform();
  return ToBt(t->position(), t->rotation());
}

inline bool IsFinite(const btTransform& t) {
  const btVector3& o = t.getOrigin();
  const btMatrix3x3& m = t.getBasis();
  bool ok = std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z());
  for (int i = 0; i < 3 && ok; ++i) ok = std::isfinite(m[i].x()) && std::isfinite(m[i].y()) && std::isfinite(m[i].z());
  return ok;
}

// The transform's worldVersion(), read after bringing its world values up to date: a version
// kept from a transform left stale would not move on at the next change.
inline uint64_t CurrentVersion(const Transform& t) {
  (void)t.position();
  return t.worldVersion();
}

// The object followed by its ancestors.
inline void Chain(const GameObject* go, std::vector<const GameObject*>& out) {
  out.clear();
  for (; go; go = go->parent()) out.push_back(go);
}

inline bool SameChain(const GameObject* go, const std::vector<const GameObject*>& chain) {
  size_t i = 0;
  for (; go; go = go->parent(), ++i) {
    if (i >= chain.size() || chain[i] != go) return false;
  }
  return i == chain.size();
}

}  // namespace engine::detail
