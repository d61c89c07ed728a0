#pragma once
#include <string>

#include "engine/core/assets/template.h"

namespace content {

// The traffic car templates, "TrafficCar_<id>", each with its own colour and size.
//
// Tuned for 4-unit roads whose lanes run on the centre line: a car drives 1 unit right of the
// line (rightOffset 1) and swerves to 0.6 left of it (leftOffset -0.6), so oncoming cars pass
// with about 0.8 units between them and outside each other's right sensor (0.6 wide, straight
// ahead), and the player's vehicle can pass a car by a swipe onto the other half of the road.
struct TrafficCarSpec {
  const char* vehicleID;
  float width, length, height;
  float r, g, b;  // body colour
};
inline constexpr TrafficCarSpec kTrafficCars[] = {
    {"sedan", 1.2f, 2.4f, 0.55f, 0.05f, 0.7f, 0.75f},
    {"van", 1.35f, 3.0f, 0.9f, 0.95f, 0.95f, 0.92f},
    {"hatch", 1.1f, 2.1f, 0.55f, 0.55f, 0.25f, 0.8f},
};
inline constexpr float kTrafficRightOffset = 1.0f;
inline constexpr float kTrafficLeftOffset = -0.6f;

std::string TrafficCarTemplateName(const std::string& vehicleID);

// The walkers' templates: "Pedestrian" (RoadPassTrap on the root, the body with its trigger,
// RoadPassTrapAnimControl, the "Move" animator and a jointed ragdoll of rigid bodies collected by
// _GetRigidbodies) and "Duck" (RoadPassDuckTrap, the body with its trigger and RoadPassDuckTrapHit,
// the "Move" animator). Their way points are added by whoever places them.
inline constexpr const char* kPedestrianTemplate = "Pedestrian";
inline constexpr const char* kDuckTemplate = "Duck";

void RegisterTrafficTemplates(engine::TemplateStore& templates);

}  // namespace content
