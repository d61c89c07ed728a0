/*
 * Inspects the objects of a finished map and appends a problem for each fault it meets, carrying
 * on to the end without changing the map. The lanes' point lists come first, then the ids, then
 * the starts of the description. BuildMap must have baked the lanes and generated the ids before
 * this runs.
 */
#include "content/maps/built_map_check.h"

#include <map>

namespace content::maps {

namespace {

// Walks built.lanes, whose entries carry the where text for the messages. One lane can give
// several problems: two straight lists, one of them empty, give two.
void CheckLists(const MapDesc& map, const BuiltMap& built, Problems& problems) {
  for (const BuiltLane& entry : built.lanes) {
    const game::WayDetector& lane = *entry.lane;
    const size_t straights = lane.straightLocalInfos.size(), turns = lane.turnLocalInfos.size();
    if (straights == 0) problems.push_back({map.file, entry.where, "no straight list (the lane would give no path)"});
    if (straights > 1) problems.push_back({map.file, entry.where, std::to_string(straights) + " straight lists (the lane would give no path)"});
    if (turns > 2) problems.push_back({map.file, entry.where, std::to_string(turns) + " turn lists (a follower takes at most two)"});
    for (const auto* lists : {&lane.straightLocalInfos, &lane.turnLocalInfos}) {
      for (const game::MovePathInfo& info : *lists) {
        if (info.movePath.empty()) problems.push_back({map.file, entry.where, "a point list baked empty"});
      }
    }
  }
}

// Reports every holder of an id after the first, naming the first.
template <class T, class IdOf>
void CheckUnique(const MapDesc& map, const BuiltMap& built, const std::vector<engine::Ref<T>>& items, IdOf idOf,
                 const char* kind, Problems& problems) {
  // emplace keeps the first holder on a repeat, so three items sharing an id give two problems,
  // both naming the first. Empty ids count too: two items without an id are duplicates.
  std::map<std::string, const T*> firstHolder;
  for (const engine::Ref<T>& item : items) {
    if (!item) continue;
    auto [it, fresh] = firstHolder.emplace(idOf(*item), item.get());
    if (fresh) continue;
    problems.push_back({map.file, built.WhereOf(item.get()),
                        std::string("duplicate ") + kind + " id \"" + it->first + "\", already on " + built.WhereOf(it->second)});
  }
}

}  // namespace

void CheckBuiltMap(const MapDesc& map, const BuiltMap& built, Problems& problems) {
  CheckLists(map, built, problems);
  CheckUnique(map, built, built.map->roadPaths, [](const game::RoadPath& r) { return r.roadID; }, "road", problems);
  CheckUnique(map, built, built.map->wayDetectors, [](const game::WayDetector& w) { return w.wayID; }, "lane", problems);
  for (const StartDesc& start : map.starts) {
    // A start with no recorded wayID is skipped, not reported.
    if (start.wayID.empty()) continue;
    bool found = false;
    for (const engine::Ref<game::WayDetector>& lane : built.map->wayDetectors) found = found || (lane && lane->wayID == start.wayID);
    if (!found) {
      problems.push_back({map.file, start.field, "start \"" + start.name + "\": the recorded wayID \"" + start.wayID + "\" names no lane of the map"});
    }
  }
}

}  // namespace content::maps
