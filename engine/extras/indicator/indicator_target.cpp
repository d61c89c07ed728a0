/*
 * Keeps the current World's list of enabled indicator targets. Targets add themselves in OnEnable
 * and remove themselves in OnDisable, and readers either copy the usable entries or take just the
 * first. The list holds Refs and does not own the targets, so reads check each entry before using
 * it.
 */
#include "engine/extras/indicator/indicator_target.h"

#include <algorithm>

#include "engine/core/object/transform.h"
#include "engine/core/world/world.h"

namespace engine {

namespace {
IndicatorTargetRegistry* CurrentRegistry() {
  World* world = World::current();
  return world ? &world->System<IndicatorTargetRegistry>() : nullptr;
}
}  // namespace

float IndicatorTarget::DistanceFrom(Vector3 point) const { return Vector3::Distance(transform()->position(), point); }

std::vector<IndicatorTarget*> IndicatorTarget::Enabled() {
  IndicatorTargetRegistry* registry = CurrentRegistry();
  return registry ? registry->targets() : std::vector<IndicatorTarget*>{};
}

void IndicatorTarget::OnEnable() {
  if (IndicatorTargetRegistry* registry = CurrentRegistry()) registry->Add(*this);
}

void IndicatorTarget::OnDisable() {
  if (IndicatorTargetRegistry* registry = CurrentRegistry()) registry->Remove(*this);
}

std::vector<IndicatorTarget*> IndicatorTargetRegistry::targets() const {
  std::vector<IndicatorTarget*> out;
  for (const Ref<IndicatorTarget>& ref : targets_) {
    if (IndicatorTarget* t = ref.get(); t && t->isActiveAndEnabled()) out.push_back(t);
  }
  return out;
}

IndicatorTarget* IndicatorTargetRegistry::first() const {
  for (const Ref<IndicatorTarget>& ref : targets_) {
    if (IndicatorTarget* t = ref.get(); t && t->isActiveAndEnabled()) return t;
  }
  return nullptr;
}

void IndicatorTargetRegistry::Add(IndicatorTarget& target) {
  // Removing first keeps one entry per target and moves a re-enabled one to the end: A, B, then A
  // again gives B, A.
  Remove(target);
  targets_.emplace_back(&target);
}

void IndicatorTargetRegistry::Remove(IndicatorTarget& target) {
  // Empty Refs are swept out here too, because the const reads can only skip them.
  std::erase_if(targets_, [&target](const Ref<IndicatorTarget>& ref) { return !ref || ref.get() == &target; });
}

}  // namespace engine
