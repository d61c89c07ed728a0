#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/maps/map_problem.h"
#include "content/maps/start_lane_pick.h"

namespace content::maps {

// What the authoring check found: its problems and, for a summary, what the map holds.
struct MapReport {
  std::string name;
  Problems problems;
  std::array<int, 5> piecesByKind{};  // indexed by PieceKind
  int way3Traps = 0;
  int barriers = 0;
  int scenery = 0;
  int lamps = 0;
  int trafficLights = 0;
  int crossings = 0;
  int ducks = 0;
  struct Lane {
    std::string where;
    std::string wayID;
    int straightLists = 0;
    int straightPoints = 0;  // of the first straight list
    int turnLists = 0;
  };
  std::vector<Lane> lanes;
  std::vector<StartPick> starts;

  bool ok() const { return problems.empty(); }
};

// The whole check of a map file, as ks_map_tool runs it: read the JSON (a file whose fields do
// not read stops here), check the layout, build the map in the current World with the authoring
// operations, check the built network and what the vehicles' road probes reach, and pick the
// start lanes. The built objects are destroyed
// before it returns. The current World must hold no other map (see PickStartLanes).
MapReport CheckMapText(std::string_view text, const std::string& file);

}  // namespace content::maps
