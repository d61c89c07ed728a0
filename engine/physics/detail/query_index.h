#pragma once
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <array>
#include <cstdint>
#include <vector>

// Short rays on one layer (the road probes) mostly meet resting colliders, and walking Bullet's
// fixed tree for them costs dozens of scattered nodes. The broadphase below keeps, beside that
// tree, a list per layer of the resting set's boxes, built again lazily once proxies were moved
// into the set by a step, a proxy was destroyed, or an object was given other layers
// (`LayersChanged`). A proxy that leaves the resting set (its box changed) stays listed, at its
// old box, until the next rebuild: it is then met among the moving ones too, and a ray query
// keeps one answer per collider and tests the object where it now is, so that costs only the
// visit. A listed proxy is alive: destroying one marks the lists stale.
//
// The moving set (cars, walkers and the triggers they carry) is filed by layer as well, so that a
// road probe does not walk past them: a list per layer of its proxies, built again lazily once
// one joined the set (created, or woken by a new box), left it (came to rest, destroyed) or was
// re-layered. A proxy leaves the set only in a step or when destroyed, both noted here, so one
// that joined it in between shows as a larger count of the set's leaves. Their boxes change
// every step, so the list holds the proxies and reads each one's current leaf.
namespace engine::detail {

class QueryBroadphase : public btDbvtBroadphase {
 public:
  QueryBroadphase();
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;

  // An object's layers were set anew: the lists file objects by layer.
  void LayersChanged() { stale_ = movingStale_ = true; }

  // Every proxy on `layer` whose box the segment meets goes to `callback.process`, the moving
  // ones first; the order differs from Bullet's, which only queries whose answer does not hang on
  // it may use.
  void WalkRayOnLayer(int layer, const btVector3& from, const btVector3& to, btBroadphaseRayCallback& callback);

 private:
  struct Entry {
    btVector3 lo, hi;
    const btBroadphaseProxy* proxy;
  };
  void Rebuild();
  void RebuildMoving();

  // A layer's boxes sorted by their low end on the axis that spreads them most for their size,
  // so that a short ray looks only at those whose span on it can reach the ray's.
  struct Layer {
    std::vector<Entry> entries;
    int axis = 0;
    btScalar widest = 0;  // of the boxes on that axis
  };
  std::array<Layer, 32> byLayer_;
  static constexpr size_t kLayerRoom = 16;
  // The moving proxies filed by layer: layer i's are moving_[movingStart_[i], movingStart_[i + 1]).
  // Reserved up front, as cars come and go and a list that grew would allocate in a step.
  std::vector<const btDbvtProxy*> moving_;
  std::array<uint32_t, 33> movingStart_{};
  std::vector<const btDbvtNode*> stack_;
  bool stale_ = true;
  bool movingStale_ = true;
  int movingCount_ = 0;  // leaves of the moving set when it was filed
};

}  // namespace engine::detail
