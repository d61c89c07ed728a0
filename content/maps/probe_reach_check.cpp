/*
 * Drives an imaginary vehicle along each lane path of the built map and casts its road probe at
 * short steps, reporting lane boxes it should not meet. LanePaths supplies the points and the lane
 * each path leads into; Walk turns the points into positions and headings. The casts need the
 * map's colliders in place, so the check runs on a built map, not on its description.
 */
#include "content/maps/probe_reach_check.h"

#include <set>
#include <utility>

#include "content/maps/lane_graph.h"
#include "content/maps/map_layers.h"
#include "content/templates/vehicles.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/delivery/following/delivery_movement.h"

namespace content::maps {

namespace {

using engine::Vector3;
using game::RoadPath;
using game::WayDetector;

// The vehicle's positions along a path, with its heading there: every vertex and every
// kProbeSpacing units between them.
template <class Visit>
void Walk(const std::vector<Vector3>& points, Visit visit) {
  // A segment 0.25 long is visited at 0, 0.1, 0.2 and then at its end. An inner vertex is visited
  // twice, once with the heading of each segment meeting there, so the probe is cast both ways at
  // a bend.
  for (size_t i = 1; i < points.size(); ++i) {
    Vector3 along = points[i] - points[i - 1];
    along.y = 0;
    const float length = along.magnitude();
    // Coinciding points give no direction, and dividing by their length would spoil the heading.
    if (length < 1e-5f) continue;
    const Vector3 heading = along / length;
    for (float d = 0; d < length; d += kProbeSpacing) visit(points[i - 1] + heading * d, heading);
    visit(points[i], heading);
  }
}

}  // namespace

void CheckProbeReach(const MapDesc& map, const BuiltMap& built, Problems& problems) {
  // Brings the physics colliders up to date with the transforms before the first cast.
  engine::Physics::SyncTransforms();
  const std::vector<LanePath> paths = LanePaths(*built.map);
  // The pieces each lane is entered from: the next-lane test refuses their lanes.
  std::set<std::pair<const WayDetector*, const RoadPath*>> enteredFrom;
  for (const LanePath& path : paths) {
    if (path.next) enteredFrom.insert({path.next, path.lane->roadPath.get()});
  }
  const float probeLength = game::DeliveryMovement::kNextProbeLength;
  const engine::LayerMask roads = engine::LayerMask::Of({kRoadLayer});
  std::set<std::pair<const LanePath*, const WayDetector*>> reported;
  for (const LanePath& path : paths) {
    const WayDetector* lane = path.lane;
    Walk(path.points, [&](Vector3 at, Vector3 heading) {
      for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(at + heading * kProbeAhead, heading, probeLength, roads)) {
        const engine::Collider* collider = hit.collider();
        const WayDetector* other = collider ? collider->GetComponent<WayDetector>() : nullptr;
        if (!other || other == path.next || other->roadPath.get() == lane->roadPath.get()) continue;
        // Neighbouring steps hit the same box again and again; the set keeps one problem for each
        // pair of path and lane.
        if (enteredFrom.count({lane, other->roadPath.get()}) || !reported.insert({&path, other}).second) continue;
        const char* what = path.way == game::WayEnum::straight ? "straight path" : "turn";
        problems.push_back({map.file, built.WhereOf(lane),
                            std::string("a vehicle's probe on its ") + what + " reaches the lane box of " + built.WhereOf(other) +
                                ", a lane it does not lead into"});
      }
    });
  }
}

}  // namespace content::maps
