#pragma once

#include <string>
#include <string_view>

namespace engine {

// Returned when the host has no machine id.
inline constexpr std::string_view kUnknownDeviceIdentifier = "00000000000000000000000000000000";

// A stable per-device id for one application: 32 lowercase hex digits from a
// SHA-256 of the application identifier and the machine id, so the raw machine
// id never leaves the device and different applications get unrelated ids.
// Surrounding whitespace of machineId is ignored; an empty one gives
// kUnknownDeviceIdentifier.
std::string DeviceIdentifierFromMachineId(std::string_view machineId, std::string_view applicationIdentifier);

}  // namespace engine
