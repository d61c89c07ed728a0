#include "game/delivery/road/start_way_detector.h"

#include "game/delivery/road/horizontal_facing.h"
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
  getWayDetector = false;
  Map* map = GameObject::FindObjectOfType<Map>();
  if (!map) return;
  const Vector3 ahead = transform()->TransformPoint({0, 0, 0.25f});
  const Vector3 here = transform()->position();
  WayDetector* best = nullptr;
  float bestDistance = 0;
  for (const Ref<WayDetector>& lane : map->wayDetectors) {
    if (!lane) continue;
    const Transform* t = lane->transform();
    if (!(_CheckPositionIsFacing(t, ahead) > 0) || !(_CheckPositionIsFacing(transform(), t->position()) < 0)) continue;
    float distance = Vector3::Distance(here, t->position());
    if (!best || distance < bestDistance) {
      best = lane.get();
      bestDistance = distance;
    }
  }
  if (best) selectedWay = best;
}

}  // namespace game
