#pragma once
#include <string>

#include "engine/core/assets/template.h"

namespace game {
class DeliveryDataTransferObj;
}

namespace content {

// The vehicle templates, by id: the template name is "Vehicle_<id>".
struct VehicleSpec {
  const char* vehicleID;
  float maxKmH;
  float r, g, b;  // body colour
  int shape;      // a VehicleShape (vehicle_looks.h): 0 car, 1 van, 2 scooter
};
inline constexpr VehicleSpec kVehicles[] = {
    {"car01", 40, 0.85f, 0.15f, 0.12f, 0},
    {"van01", 35, 0.15f, 0.45f, 0.85f, 1},
    {"scooter01", 50, 0.95f, 0.75f, 0.1f, 2},
};
// The drivers, template "Driver_<id>", and the head and body skins ("HeadSkin_<id>",
// "BodySkin_<id>") the record's skin tables point at.
inline constexpr const char* kDrivers[] = {"driver01", "driver02", "driver03"};
inline constexpr const char* kHeadSkins[] = {"cap", "helmet", "hair"};
inline constexpr const char* kBodySkins[] = {"shirt", "jacket", "overall"};

// What a fresh record chooses.
inline constexpr const char* kDefaultVehicleID = "car01";
inline constexpr const char* kDefaultPlayerID = "driver01";
inline constexpr const char* kDefaultHeadID = "cap";
inline constexpr const char* kDefaultBodyID = "shirt";

inline constexpr int kVehicleRoadLayer = 8;  // the map's lane boxes, which the probe casts against
inline constexpr float kProbeAhead = 1.3f;   // the road probe's point, ahead of the vehicle's root

std::string VehicleTemplateName(const std::string& vehicleID);
std::string DriverTemplateName(const std::string& playerID);

void RegisterVehicleTemplates(engine::TemplateStore& templates);

// Fills the record's four tables from the registered templates and sets the default ids. Throws
// std::runtime_error naming the template when one is missing or carries a duplicate id.
void FillDeliveryTables(game::DeliveryDataTransferObj& record, const engine::TemplateStore& templates);

}  // namespace content
