/*
 * Gathers road barriers by object name for the car's road-end check, which reads only how many are
 * held.
 */
#include "game/delivery/traffic/vehicle_trap_endway_detector.h"

#include <algorithm>
#include <cctype>

#include "engine/physics/collider.h"

namespace game {

bool VehicleTrapEndwayDetector::IsBarrierName(std::string_view name) {
  if (name.size() < kBarrierName.size()) return false;
  for (size_t at = 0; at + kBarrierName.size() <= name.size(); ++at) {
    // Only the object's name is lowered, so kBarrierName must stay in lower case; "Road_CT01"
    // matches at index 5. The cast matters because std::tolower is undefined for negative char
    // values.
    const bool match = std::equal(kBarrierName.begin(), kBarrierName.end(), name.begin() + static_cast<std::ptrdiff_t>(at),
                                  [](char want, char c) { return want == std::tolower(static_cast<unsigned char>(c)); });
    if (match) return true;
  }
  return false;
}

void VehicleTrapEndwayDetector::_DetectTrap(Collider* col) {
  if (!col || IsOwnCollider(col)) return;
  TrapHit* marker = col->GetComponent<TrapHit>();
  // Stay events repeat, so the duplicate test keeps one barrier from counting as two.
  if (!marker || ContainsMarker(trafficBars, marker) || !IsBarrierName(marker->gameObject()->name())) return;
  trafficBars.emplace_back(marker);
  MarkerTaken();
}

}  // namespace game
