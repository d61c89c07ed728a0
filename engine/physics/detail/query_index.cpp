#include "engine/physics/detail/query_index.h"

#include <algorithm>

#include "engine/physics/detail/physics_scene.h"
#include "engine/physics/detail/ray_shapes.h"

namespace engine::detail {

QueryBroadphase::QueryBroadphase() {
  moving_.resize(512);
  for (Layer& layer : byLayer_) layer.entries.reserve(kLayerRoom);
}

void QueryBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  stale_ = true;
  if (static_cast<const btDbvtProxy*>(proxy)->stage != STAGECOUNT) movingStale_ = true;
  btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void QueryBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  // The pass moves the proxies of the stage after the current one into the resting set.
  if (m_stageRoots[(m_stageCurrent + 1) % STAGECOUNT]) stale_ = movingStale_ = true;
  btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void QueryBroadphase::RebuildMoving() {
  // Counted first, then filed: one array for all layers.
  std::array<uint32_t, 33> count{};
  auto eachTagged = [this](auto&& f) {
    for (int stage = 0; stage < STAGECOUNT; ++stage) {
      for (const btDbvtProxy* proxy = m_stageRoots[stage]; proxy; proxy = proxy->links[1]) {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer())) f(proxy, tag->layers);
      }
    }
  };
  eachTagged([&](const btDbvtProxy*, uint32_t layers) {
    for (; layers != 0; layers &= layers - 1) ++count[static_cast<size_t>(__builtin_ctz(layers)) + 1];
  });
  for (size_t i = 1; i < count.size(); ++i) count[i] += count[i - 1];
  movingStart_ = count;
  if (moving_.size() < count[32]) moving_.resize(std::max<size_t>(count[32], moving_.size() * 2));
  eachTagged([&](const btDbvtProxy* proxy, uint32_t layers) {
    for (; layers != 0; layers &= layers - 1) moving_[count[static_cast<size_t>(__builtin_ctz(layers))]++] = proxy;
  });
  movingStale_ = false;
  movingCount_ = m_sets[0].m_leaves;
}

void QueryBroadphase::Rebuild() {
  for (Layer& layer : byLayer_) layer.entries.clear();
  stack_.clear();
  if (m_sets[1].m_root) stack_.push_back(m_sets[1].m_root);
  while (!stack_.empty()) {
    const btDbvtNode* node = stack_.back();
    stack_.pop_back();
    if (node->isinternal()) {
      stack_.push_back(node->childs[0]);
      stack_.push_back(node->childs[1]);
      continue;
    }
    const auto* proxy = static_cast<const btBroadphaseProxy*>(node->data);
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* tag = static_cast<const ObjectTag*>(object->getUserPointer());
    if (!tag) continue;
    const Entry entry{node->volume.Mins(), node->volume.Maxs(), proxy};
    for (uint32_t layers = tag->layers; layers != 0; layers &= layers - 1)
      byLayer_[static_cast<size_t>(__builtin_ctz(layers))].entries.push_back(entry);
  }
  for (Layer& layer : byLayer_) {
    // Room kept ahead of the list, so that a car or walker coming to rest on a layer for the
    // first time in a step does not make it grow there.
    const size_t size = layer.entries.size();
    if (layer.entries.capacity() < size + size / 4 + kLayerRoom / 2) layer.entries.reserve(size + size / 2 + kLayerRoom);
    if (layer.entries.empty()) continue;
    btScalar best = BT_LARGE_FLOAT;
    for (int axis = 0; axis < 3; ++axis) {
      btScalar lo = BT_LARGE_FLOAT, hi = -BT_LARGE_FLOAT, widest = 0;
      for (const Entry& e : layer.entries) {
        lo = std::min(lo, e.lo[axis]);
        hi = std::max(hi, e.lo[axis]);
        widest = std::max(widest, e.hi[axis] - e.lo[axis]);
      }
      const btScalar score = widest / std::max(hi - lo, btScalar(1e-6));
      if (score < best) {
        best = score;
        layer.axis = axis;
        layer.widest = widest;
      }
    }
    const int axis = layer.axis;
    std::sort(layer.entries.begin(), layer.entries.end(),
              [axis](const Entry& a, const Entry& b) { return a.lo[axis] < b.lo[axis]; });
  }
  stale_ = false;
}

void QueryBroadphase::WalkRayOnLayer(int layer, const btVector3& from, const btVector3& to,
                                     btBroadphaseRayCallback& callback) {
  const RaySegment segment(from, to);
  // A moving proxy's leaf is its box in the moving tree, so it is met exactly when that tree's
  // walk would reach it.
  if (movingStale_ || m_sets[0].m_leaves != movingCount_) RebuildMoving();
  const auto l = static_cast<size_t>(layer);
  for (uint32_t i = movingStart_[l], end = movingStart_[l + 1]; i < end; ++i) {
    const btDbvtVolume& box = moving_[i]->leaf->volume;
    if (segment.Meets(box.Mins(), box.Maxs())) callback.process(moving_[i]);
  }
  if (stale_) Rebuild();
  const Layer& list = byLayer_[static_cast<size_t>(layer)];
  const int axis = list.axis;
  // The ray's span on that axis, a little wider: the box test rounds, and may let in a box that
  // just misses the segment's end; a box left out here must be one it turns down.
  btScalar low = std::min(from[axis], to[axis]), high = std::max(from[axis], to[axis]);
  const btScalar slack = (high - low) * btScalar(1e-4) + btScalar(1e-4);
  low -= slack;
  high += slack;
  // Boxes starting before `low - widest` end before the ray starts on that axis.
  auto e = std::lower_bound(list.entries.begin(), list.entries.end(), low - list.widest,
                            [axis](const Entry& entry, btScalar v) { return entry.lo[axis] < v; });
  // The tree walk's box test, so that a listed proxy is met exactly when a walk of the resting
  // tree would reach it (a node's box holds its leaves', and the test is monotone in the box).
  for (; e != list.entries.end() && e->lo[axis] <= high; ++e) {
    if (segment.Meets(e->lo, e->hi)) callback.process(e->proxy);
  }
}

}  // namespace engine::detail
