#include "game/delivery/road/horizontal_facing.h"

namespace game {

float HorizontalFacingValue(const Transform& origin, Vector3 checkPos) {
  Vector3 from = origin.position();
  Vector3 d = Vector3(checkPos.x - from.x, 0, checkPos.z - from.z).normalized();  // zero when closer than 1e-5
  return Vector3::Dot(d, origin.forward());
}

}  // namespace game
