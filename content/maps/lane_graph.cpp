/*
 * Turns the baked point lists of a map's lanes into world-space paths and links each to the lane
 * it runs into. The linking compares positions and headings, so it happens after a path's points
 * are transformed. Paths hold plain pointers into the map, which must outlive them.
 */
#include "content/maps/lane_graph.h"

namespace content::maps {

namespace {

using engine::Vector3;

constexpr float kSamePoint = 0.05f;
// At 0.9 the headings may differ by about 25 degrees.
constexpr float kSameHeading = 0.9f;  // the cosine of the angle between two directions

const game::WayDetector* LaneAt(const game::Map& map, const LanePath& path) {
  if (path.points.size() < 2) return nullptr;
  const Vector3 end = path.points.back();
  const Vector3 leaving = (end - path.points[path.points.size() - 2]).normalized();
  for (const engine::Ref<game::WayDetector>& other : map.wayDetectors) {
    // Lanes of the path's own piece are passed over, so a path leads only to another piece.
    if (!other || other->roadPath.get() == path.lane->roadPath.get()) continue;
    const engine::Transform* t = other->transform();
    if (Vector3::Distance(t->position(), end) < kSamePoint && Vector3::Dot(t->forward(), leaving) > kSameHeading) {
      return other.get();
    }
  }
  return nullptr;
}

}  // namespace

std::vector<LanePath> LanePaths(const game::Map& map) {
  std::vector<LanePath> paths;
  for (const engine::Ref<game::WayDetector>& lane : map.wayDetectors) {
    if (!lane) continue;
    const engine::Transform* t = lane->transform();
    auto add = [&](const game::MovePathInfo& local, bool turn) {
      LanePath path;
      path.lane = lane.get();
      for (Vector3 p : local.movePath) path.points.push_back(t->TransformPoint(p));
      if (turn && !local.movePath.empty()) {
        // Decided in the lane's local space, where it faces +z: an end at negative x lies to the
        // left, whatever the lane's heading in the world.
        path.way = local.movePath.back().x < 0 ? game::WayEnum::turnLeft : game::WayEnum::turnRight;
      }
      path.next = LaneAt(map, path);
      paths.push_back(std::move(path));
    };
    for (const game::MovePathInfo& info : lane->straightLocalInfos) add(info, false);
    for (const game::MovePathInfo& info : lane->turnLocalInfos) add(info, true);
  }
  return paths;
}

}  // namespace content::maps
