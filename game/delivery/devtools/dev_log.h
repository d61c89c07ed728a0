#pragma once
#include <string>
#include <string_view>

#include "game/base/game_namespace.h"

namespace game {

// What the developer tools write to the debug log.
struct DevLog {
  // A number as short as it reads back: "10", "0.5", "10.00001".
  static std::string Number(float value);
  // "(x.xx, y.xx, z.xx)".
  static std::string Point(Vector3 value);
  // The one line a tool gives when an editor field it needs is empty:
  // "<component> on \"<object>\": <field> is not set".
  static void MissingField(const Behaviour& tool, std::string_view component, std::string_view field);
};

}  // namespace game
