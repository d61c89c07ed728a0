#pragma once
#include <vector>

#include "game/base/game_namespace.h"
#include "game/delivery/triggers/trap_hit.h"

namespace game {

// The hazard markers a traffic car's sensor holds while they are inside its trigger.
using TrapHitList = std::vector<Ref<TrapHit>>;

// A marker counts as gone once it is destroyed or its object is inactive (a pooled car): a
// collider switched off that way sends no exit, so its entry would otherwise stay for good.
bool IsGoneMarker(const Ref<TrapHit>& marker);
bool ContainsMarker(const TrapHitList& list, const TrapHit* marker);
void RemoveMarker(TrapHitList& list, const TrapHit* marker);
void RemoveGoneMarkers(TrapHitList& list);
// Empties the list, keeping room for the markers a sensor usually meets at once, so that meeting
// them allocates nothing.
void ClearMarkers(TrapHitList& list);

}  // namespace game
