#pragma once
#include <string>
#include <vector>

#include "content/maps/lane_graph.h"
#include "engine/core/math/quaternion.h"

namespace content::driving {

// A level's marker as the vehicle meets it: a trigger box across the road at a pose.
struct MarkerBox {
  std::string name;
  engine::Vector3 position;
  engine::Quaternion rotation;
  engine::Vector3 size;  // local x across the road, z along it
};

// The road network with what a level puts on it: every lane's paths and where each path meets
// the level's markers, in the order the vehicle reaches them.
class RouteMap {
 public:
  // `targets` are met in this order (pick-up, its customer, the next pick-up, ...); the level is
  // won at `end`. Lanes of `startPiece` other than the start lane are left out: driving back
  // onto the start piece resets the vehicle to the start lane.
  RouteMap(std::vector<maps::LanePath> paths, std::vector<MarkerBox> targets, MarkerBox end,
           const game::WayDetector* startLane);

  // The paths to drive, one per lane from `lane` on, meeting the targets from number `met` on in
  // order (others may be passed on the way) and then the end; the end of the road only after the
  // last target. Paths that end short of the next piece (barriers, a three-way's trap) are never
  // taken. Empty when there is no such route.
  std::vector<const maps::LanePath*> Plan(const game::WayDetector* lane, int met) const;
  // The most targets a route from `lane` can meet in order without reaching the end too soon.
  int MostMet(const game::WayDetector* lane, int met) const;

  const std::vector<maps::LanePath>& paths() const { return paths_; }
  // What a route meets, as text: "lane ... (left): PickUp_1, Customer_1" per path.
  std::string Describe(const std::vector<const maps::LanePath*>& route) const;

 private:
  // The markers a path meets, nearest first: indices of targets_, or kEnd.
  std::vector<int> Meets(const maps::LanePath& path) const;
  static constexpr int kEnd = -1;
  struct Search {
    std::vector<const maps::LanePath*> route;  // to the end, when there is one
    int mostMet = 0;
  };
  Search Run(const game::WayDetector* lane, int met) const;

  std::vector<maps::LanePath> paths_;
  std::vector<MarkerBox> targets_;
  MarkerBox end_;
  const game::WayDetector* startLane_;
  std::vector<std::vector<int>> meets_;  // per path
};

}  // namespace content::driving
