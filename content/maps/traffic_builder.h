#pragma once
#include "content/maps/map_desc.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::maps {

inline constexpr const char* kTrafficLightsName = "TrafficLights";
// "TrafficLight_<name>", below the map's TrafficLights group.
std::string TrafficLightObjectName(const std::string& lightName);

// The map's traffic lights, under one group below the map root:
//   TrafficLights/TrafficLight_<name>   TrafficLight (delayTime the period, isRed the start state),
//                                       on the pavement right of the lane it rules, at the edge
//     Pole, Housing, RedLamp, GreenLamp the lamps' on and off materials; authored in the start state
//     StopLine                          TrafficLightDetector: a trigger 1 deep, across the right
//                                       half of the road (the entering lane's cars), ending at the
//                                       junction's edge and facing the driving direction
// Lights the check rejects are left out. Returns how many were built.
int BuildTrafficLights(const MapDesc& map, engine::Transform* mapRoot);

// The walkers of a level, built into its detail (so that a knocked-over pedestrian stays down for
// that level only): each crossing's pedestrian ("Pedestrian_<n>") and each duck ("Duck_<name>"),
// with their way points as children of their roots. A crossing's light is looked up in the
// spawned map by name; without one the pedestrian keeps no light. Entries the check rejects are
// left out.
void AddWalkers(engine::GameObject& detailRoot, const MapDesc& map);

}  // namespace content::maps
