#pragma once

namespace content::maps {

// The layers of a built map. Vehicles' probes cast against kRoadLayer (their roadMask).
inline constexpr int kRoadLayer = 8;      // lane entry boxes
inline constexpr int kGroundLayer = 9;    // road surfaces and the ground under the town
inline constexpr int kSceneryLayer = 10;  // scenery colliders

}  // namespace content::maps
