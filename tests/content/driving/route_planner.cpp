/*
 * Finds the drive over the fewest lanes that meets a level's markers in order and then its end.
 * The constructor measures the paths against the marker boxes once and keeps what each meets,
 * nearest first, so the search itself does no geometry. Run walks over pairs of a lane and the
 * number of targets met, and Plan and MostMet each read one part of its result. Routes are
 * pointers into paths_, so they hold only while the map keeps that list in place.
 */
#include "tests/content/driving/route_planner.h"

#include <cmath>
#include <algorithm>
#include <deque>
#include <map>
#include <utility>

#include "engine/core/object/game_object.h"

namespace content::driving {

namespace {

using engine::Vector3;

// The vehicle's trigger box reaches this far from its root: 0.7 across, 1.2 along.
constexpr float kVehicleHalfWidth = 0.7f;
constexpr float kVehicleHalfLength = 1.2f;
// A segment 0.25 long is tested at 0.1 and 0.2, then at its end point.
constexpr float kSampleSpacing = 0.1f;

// How far along the path the vehicle's box first overlaps the marker's, or a negative value.
float MeetsAt(const std::vector<Vector3>& points, const MarkerBox& marker) {
  const engine::Quaternion toLocal = engine::Quaternion::Inverse(marker.rotation);
  // Height is ignored, and the vehicle's box is taken as lying along the marker's axes whatever
  // the path's heading. A marker 4 wide is thus met up to 2 + 0.7 = 2.7 to either side.
  auto inside = [&](Vector3 p) {
    const Vector3 local = toLocal * (p - marker.position);
    return std::fabs(local.x) <= marker.size.x / 2 + kVehicleHalfWidth && std::fabs(local.z) <= marker.size.z / 2 + kVehicleHalfLength;
  };
  float along = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) {
      const Vector3 from = points[i - 1], step = points[i] - from;
      const float length = step.magnitude();
      // Repeated points give a length of 0, which skips the loop and so the division.
      for (float d = kSampleSpacing; d < length; d += kSampleSpacing) {
        if (inside(from + step * (d / length))) return along + d;
      }
      along += length;
    }
    if (inside(points[i])) return along;
  }
  // Zero is a real hit at the first point, so a miss has to be negative.
  return -1;
}

}  // namespace

RouteMap::RouteMap(std::vector<maps::LanePath> paths, std::vector<MarkerBox> targets, MarkerBox end,
                   const game::WayDetector* startLane)
    : paths_(std::move(paths)), targets_(std::move(targets)), end_(std::move(end)), startLane_(startLane) {
  // Keeps meets_ in the order of paths_, so one index serves both.
  for (const maps::LanePath& path : paths_) meets_.push_back(Meets(path));
}

std::vector<int> RouteMap::Meets(const maps::LanePath& path) const {
  // Equal distances keep their insertion order, so the end, added last, comes after a target met
  // at the same spot.
  std::multimap<float, int> byDistance;
  for (size_t i = 0; i < targets_.size(); ++i) {
    if (float at = MeetsAt(path.points, targets_[i]); at >= 0) byDistance.emplace(at, static_cast<int>(i));
  }
  if (float at = MeetsAt(path.points, end_); at >= 0) byDistance.emplace(at, kEnd);
  std::vector<int> meets;
  for (const auto& [at, index] : byDistance) meets.push_back(index);
  return meets;
}

RouteMap::Search RouteMap::Run(const game::WayDetector* lane, int met) const {
  // Breadth first over (lane, targets met), so the route takes the fewest lanes.
  using State = std::pair<const game::WayDetector*, int>;
  struct Step {
    State from;
    int path;
  };
  std::map<State, Step> cameBy;
  std::deque<State> todo{{lane, met}};
  cameBy[{lane, met}] = {{nullptr, -1}, -1};
  Search search;
  search.mostMet = met;
  const int all = static_cast<int>(targets_.size());
  const game::RoadPath* startPiece = startLane_ ? startLane_->roadPath.get() : nullptr;
  while (!todo.empty()) {
    const State state = todo.front();
    todo.pop_front();
    for (size_t p = 0; p < paths_.size(); ++p) {
      const maps::LanePath& path = paths_[p];
      if (path.lane != state.first) continue;
      int k = state.second;
      bool won = false, early = false;
      // With two targets and none met, a path meeting 0, 1, end gives k = 2 and wins. One meeting
      // 1, 0, end passes 1 by, counts 0 and reaches the end early with k = 1.
      for (int index : meets_[p]) {
        if (index == kEnd) {
          (k == all ? won : early) = true;
          break;
        }
        if (index == k) ++k;
      }
      // Skipped before mostMet is updated, so targets on such a path do not count.
      if (early) continue;
      search.mostMet = std::max(search.mostMet, k);
      if (won) {
        search.route = {&path};
        for (State s = state; cameBy[s].path >= 0; s = cameBy[s].from) {
          search.route.insert(search.route.begin(), &paths_[static_cast<size_t>(cameBy[s].path)]);
        }
        return search;
      }
      if (!path.next || (path.next->roadPath.get() == startPiece && path.next != startLane_)) continue;
      const State next{path.next, k};
      // The first arrival at a state used the fewest lanes, so later ones are dropped; this also
      // ends the search on roads that loop.
      if (cameBy.emplace(next, Step{state, static_cast<int>(p)}).second) todo.push_back(next);
    }
  }
  return search;
}

std::vector<const maps::LanePath*> RouteMap::Plan(const game::WayDetector* lane, int met) const { return Run(lane, met).route; }

int RouteMap::MostMet(const game::WayDetector* lane, int met) const { return Run(lane, met).mostMet; }

std::string RouteMap::Describe(const std::vector<const maps::LanePath*>& route) const {
  std::string text;
  for (const maps::LanePath* path : route) {
    const size_t p = static_cast<size_t>(path - paths_.data());
    text += "  " + path->lane->roadPath->gameObject()->name() + "/" + path->lane->gameObject()->name();
    text += path->way == game::WayEnum::straight ? "" : path->way == game::WayEnum::turnLeft ? " (left)" : " (right)";
    for (size_t i = 0; i < meets_[p].size(); ++i) {
      const int index = meets_[p][i];
      text += (i == 0 ? ": " : ", ") + (index == kEnd ? end_.name : targets_[static_cast<size_t>(index)].name);
    }
    text += "\n";
  }
  return text;
}

}  // namespace content::driving
