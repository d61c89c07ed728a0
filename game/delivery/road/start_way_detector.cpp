/*
 * Hides the designer's sign in play and, on request, picks the lane behind the marker through
 * PickLaneBehind.
 */
#include "game/delivery/road/start_way_detector.h"

#include "game/delivery/road/horizontal_facing.h"
#include "game/delivery/road/lane_pick.h"
#include "game/delivery/road/map.h"

namespace game {

void StartWayDetector::OnEnable() {
  if (signGO) signGO->SetActive(false);
}

float StartWayDetector::_CheckPositionIsFacing(const Transform* originTrans, Vector3 checkPos) const {
  return originTrans ? HorizontalFacingValue(*originTrans, checkPos) : 0.0f;
}

void StartWayDetector::_GetWayDetectorOnEditor() {
  if (!getWayDetector) return;
  // Cleared before the search, so the switch must be set again even after a pick that found
  // nothing.
  getWayDetector = false;
  const Map* map = GameObject::FindObjectOfType<Map>();
  // An earlier pick stays when no map or lane is found.
  if (WayDetector* picked = map ? PickLaneBehind(*map, *transform()) : nullptr) selectedWay = picked;
}

}  // namespace game
