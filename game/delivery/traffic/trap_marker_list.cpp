/*
 * Works on the marker vector a sensor owns: lookup and removal compare object pointers, the sweep
 * judges each entry's state, and erasing keeps the order of the rest, so the front entry stays the
 * one met earliest.
 */
#include "game/delivery/traffic/trap_marker_list.h"

#include <algorithm>

namespace game {

bool IsGoneMarker(const Ref<TrapHit>& marker) { return !marker || !marker->gameObject()->activeInHierarchy(); }

bool ContainsMarker(const TrapHitList& list, const TrapHit* marker) {
  return std::any_of(list.begin(), list.end(), [marker](const Ref<TrapHit>& entry) { return entry.get() == marker; });
}

void RemoveMarker(TrapHitList& list, const TrapHit* marker) {
  std::erase_if(list, [marker](const Ref<TrapHit>& entry) { return entry.get() == marker; });
}

void RemoveGoneMarkers(TrapHitList& list) { std::erase_if(list, IsGoneMarker); }

void ClearMarkers(TrapHitList& list) {
  constexpr size_t kUsualMarkers = 8;
  list.clear();
  list.reserve(kUsualMarkers);
}

}  // namespace game
