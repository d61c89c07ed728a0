#pragma once
#include <string>
#include <vector>

#include "content/maps/map_grid.h"

namespace content::maps {

// The traffic a map file places: lights at junctions, pedestrians crossing straight roads and
// families of ducks. Lights belong to the map scene; walkers are built with each level's detail.

// A traffic light on a junction tile (threeWay or crossroads): it rules the lane that enters the
// tile by `side`, red and green in turn, each phase `period` seconds.
struct TrafficLightDesc {
  std::string name;  // crossings name the light that rules them
  Cell cell;
  Side side = Side::S;
  bool red = false;  // the start state
  float period = 6;
  std::string field;  // "trafficLights[0]"
};

// Way points across a straight tile, from the road's centre line (positive: the east side of a
// north-south road, the north side of an east-west one), `along` the road from the tile's centre.
struct CrossingPath {
  Cell cell;
  float along = 0;
  std::vector<float> points;  // walked in this order first
};

// A pedestrian walking pavement to pavement, optionally held by a light (it crosses while the
// light is red for the cars).
struct CrossingDesc {
  CrossingPath path;
  std::string light;  // a trafficLights name, or none
  float speed = 2;
  float wait = 2;
  std::string field;
};

// A duck: a leader walks its own path; a follower names its leader and walks the leader's path
// `gap` farther out at each end per place in the line, so it trails the leader both ways.
struct DuckDesc {
  std::string name;
  std::string leader;  // none for a leader
  CrossingPath path;   // a leader's
  float speed = 2;
  float wait = 3;
  float gap = 0.7f;
  std::string field;
};

struct TrafficDesc {
  std::vector<TrafficLightDesc> lights;
  std::vector<CrossingDesc> crossings;
  std::vector<DuckDesc> ducks;
};

}  // namespace content::maps
