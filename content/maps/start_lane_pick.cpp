/*
 * Finds the lane each start of the map picks by placing a temporary StartWayDetector on the built
 * map and letting it choose.
 */
#include "content/maps/start_lane_pick.h"

#include "game/delivery/road/start_way_detector.h"

namespace content::maps {

namespace {
// Takes the side faced, where HeadingInto in piece_plan.cpp takes the side entered from: N is 0
// here and 180 there.
float HeadingOf(Side side) {
  switch (side) {
    case Side::N: return 0;
    case Side::E: return 90;
    case Side::S: return 180;
    case Side::W: return -90;
  }
  return 0;
}
}  // namespace

std::vector<StartPick> PickStartLanes(const MapDesc& map, const BuiltMap& built, Problems& problems) {
  std::vector<StartPick> picks;
  if (map.starts.empty()) return picks;
  // One parent for the markers, so that a single destroy at the end removes them together.
  engine::GameObject* markers = engine::GameObject::Create("StartMarkers");
  for (const StartDesc& start : map.starts) {
    engine::GameObject* go = engine::GameObject::Create(start.name, markers->transform());
    const engine::Vector3 centre = map.CellCentre(start.cell);
    go->transform()->SetPositionAndRotation({centre.x + start.offset.x, 0, centre.z + start.offset.y},
                                            engine::Quaternion::Euler(0, HeadingOf(start.heading), 0));
    auto* marker = go->AddComponent<game::StartWayDetector>();
    marker->getWayDetector = true;
    // The pick depends on where the marker stands and faces, so it is placed before this call.
    marker->_GetWayDetectorOnEditor();

    StartPick pick{start.name, "", ""};
    const game::WayDetector* lane = marker->selectedWay.get();
    const std::string who = "start \"" + start.name + "\"";
    if (!lane) {
      // The next condition also stores the lane's place in the pick.
      problems.push_back({map.file, start.field, who + ": no lane entry behind it points toward it"});
    } else if (pick.where = built.WhereOf(lane); pick.where.empty()) {
      problems.push_back({map.file, start.field, who + ": the pick found a lane of another map"});
    } else {
      pick.wayID = lane->wayID;
      // An empty wayID in the file records nothing, so there is nothing to compare.
      if (!start.wayID.empty() && start.wayID != lane->wayID) {
        problems.push_back({map.file, start.field, who + ": picks lane \"" + lane->wayID + "\" (" + pick.where +
                                                       ") but the file records \"" + start.wayID + "\""});
      }
    }
    // Failed starts are kept too, with an empty wayID, so picks match the map's starts in number
    // and order.
    picks.push_back(pick);
  }
  engine::Object::DestroyImmediate(markers);
  return picks;
}

}  // namespace content::maps
