#pragma once
#include "content/maps/map_builder.h"

namespace content::maps {

// Checks that the road probe of a vehicle driving a lane can meet no lane box but those it may
// take: the box of the lane its path leads into, and those the follower's next-lane test refuses
// anyway (of the lane's own piece and of the pieces it is entered from). A box of any other lane
// would become the vehicle's next lane, and the vehicle would follow it from where it stands.
// The probe is the vehicle templates': kProbeAhead in front of the root and
// DeliveryMovement::kNextProbeLength long, cast along the path's heading every kProbeSpacing
// units of every path. Each lane box so reached adds a problem naming both lanes.
void CheckProbeReach(const MapDesc& map, const BuiltMap& built, Problems& problems);

inline constexpr float kProbeSpacing = 0.1f;

}  // namespace content::maps
