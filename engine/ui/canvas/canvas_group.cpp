/*
 * Combines the enabled groups from an object upwards into one alpha or one flag, with a single
 * walk shared by the three queries.
 */
#include "engine/ui/canvas/canvas_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object/game_object.h"

namespace engine {

namespace {
// Calls visit(group) for each enabled group from the object up, as far as the groups reach.
template <class Visit>
void ForEachGroup(const GameObject* object, Visit visit) {
  for (const GameObject* go = object; go; go = go->parent()) {
    for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
      // A disabled group is skipped whole, so its ignoreParentGroups does not stop the walk. An
      // enabled one is counted before it stops it.
      if (!group->enabled()) continue;
      visit(*group);
      if (group->ignoreParentGroups) return;
    }
  }
}
}  // namespace

// NaN is tested first because clamp would let it through.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f); }

// Two groups at 0.5 give 0.25; no group gives 1.
float CanvasGroup::EffectiveAlpha(const GameObject* object) {
  float alpha = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
  return blocks;
}

}  // namespace engine
