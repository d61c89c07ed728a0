#pragma once
#include <string>

#include "engine/core/assets/template.h"

namespace content {

// The traffic car templates, "TrafficCar_<id>", each with its own colour and size.
//
// Tuned for 4-unit roads whose lanes run on the centre line: a car drives 1.4 units right of the
// line (rightOffset), and at most 1 wide its marker keeps 0.9 or more from it: 0.2 clear of the
// player's trigger (0.7 either side of the line, wherever the body is swiped), enough for a car
// no longer than 2.5 whose nose swings in on the inside of a corner, and oncoming cars pass
// 1.8 apart or more, outside each other's right sensor (0.6 wide, straight ahead of the car).
// Around an obstacle it swerves to 0.6 left of the line (leftOffset) if its left sensor, over
// the centre line, is clear. The road-end sensor (2.4 wide, 1 ahead) covers both barriers of a
// road end.
struct TrafficCarSpec {
  const char* vehicleID;
  float width, length, height;  // the lower body's
  float r, g, b;                 // body colour
  bool van;                      // a tall cabin forward, else a car's low one set back
};
inline constexpr TrafficCarSpec kTrafficCars[] = {
    {"sedan", 0.95f, 2.3f, 0.55f, 0.05f, 0.7f, 0.75f, false},
    {"van", 1.0f, 2.5f, 0.7f, 0.95f, 0.95f, 0.92f, true},
    {"hatch", 0.9f, 2.0f, 0.55f, 0.55f, 0.25f, 0.8f, false},
};
inline constexpr float kTrafficRightOffset = 1.4f;
inline constexpr float kTrafficLeftOffset = -0.6f;

std::string TrafficCarTemplateName(const std::string& vehicleID);

// The layers of a traffic car's marker and of its sensors. Sensors look only for markers and
// stop lines, and markers only matter to sensors and the player's vehicle, so the delivery scene
// keeps sensors from pairing with sensors, markers with markers, and both with road, ground and
// scenery colliders, which a hundred cars would otherwise touch every physics step.
inline constexpr int kTrafficLayer = 11;
inline constexpr int kTrafficSensorLayer = 12;

// The walkers' templates: "Pedestrian" (RoadPassTrap on the root, the body with its trigger,
// RoadPassTrapAnimControl, the "Move" animator and a jointed ragdoll of rigid bodies collected by
// _GetRigidbodies) and "Duck" (RoadPassDuckTrap, the body with its trigger and RoadPassDuckTrapHit,
// the "Move" animator). Their way points are added by whoever places them.
inline constexpr const char* kPedestrianTemplate = "Pedestrian";
inline constexpr const char* kDuckTemplate = "Duck";

void RegisterTrafficTemplates(engine::TemplateStore& templates);

}  // namespace content
