/*
 * Runs the authoring check of one map from its text to a MapReport. Reading, layout check,
 * building, network check, probe check and start picking run in that order, and all append to the
 * one problem list in the report. Later steps work on the map that BuildMap returns, so the counts
 * and lanes are copied out of it before its objects are destroyed.
 */
#include "content/maps/map_check.h"

#include "content/maps/built_map_check.h"
#include "content/maps/map_reader.h"
#include "content/maps/probe_reach_check.h"
#include "content/maps/road_layout_check.h"

namespace content::maps {

MapReport CheckMapText(std::string_view text, const std::string& file) {
  MapReport report;
  const MapDesc map = ReadMap(text, file, report.problems);
  report.name = map.name;
  // Nothing is built yet, so this return has no objects to destroy; the report carries just the
  // name and the problems.
  if (!report.problems.empty()) return report;
  CheckLayout(map, report.problems);

  BuiltMap built = BuildMap(map, report.problems);
  CheckBuiltMap(map, built, report.problems);
  CheckProbeReach(map, built, report.problems);
  report.starts = PickStartLanes(map, built, report.problems);

  for (const BuiltPiece& piece : built.pieces) ++report.piecesByKind[static_cast<size_t>(piece.kind)];
  report.way3Traps = built.way3Traps;
  report.barriers = built.barriers;
  report.scenery = built.scenery;
  report.lamps = built.lamps;
  report.trafficLights = built.trafficLights;
  report.crossings = static_cast<int>(map.traffic.crossings.size());
  report.ducks = static_cast<int>(map.traffic.ducks.size());
  for (const BuiltLane& entry : built.lanes) {
    const game::WayDetector& lane = *entry.lane;
    report.lanes.push_back({entry.where, lane.wayID, static_cast<int>(lane.straightLocalInfos.size()),
                            lane.straightLocalInfos.empty() ? 0 : static_cast<int>(lane.straightLocalInfos.front().movePath.size()),
                            static_cast<int>(lane.turnLocalInfos.size())});
  }
  // Comes after the last read through built and its lane pointers; the report holds copies.
  engine::Object::DestroyImmediate(built.map->gameObject());
  return report;
}

}  // namespace content::maps
