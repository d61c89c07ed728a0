/*
 * Keeps the marker on the current button and eases its turn, looking the button up again each
 * frame because the map may change it.
 */
#include "game/levels/map/rotate_avatar.h"

#include <cmath>

#include "game/levels/map/map_controller.h"

namespace Tarnix {

void RotateAvatar::Start() { Group = GetComponent<RectTransform>(); }

void RotateAvatar::LateUpdate() {
  MapController* map = MapController::Instance.get();
  activeButton = map ? map->ActiveButton() : nullptr;
  if (!mainCanvas && map) mainCanvas = map->parentCanvas;
  if (!activeButton || !mainCanvas || !Group) return;

  Group->SetPosition(activeButton->transform()->position());
  // Read after the move, as it depends on the new position.
  topHalf = Group->anchoredPosition().y > 0;
  const float target = topHalf ? 180.0f : 0.0f;
  float gap = Mathf::Repeat(target - groupAngleZ, 360);
  // Picks the shorter way: from 90 to 0, Repeat gives 270, which becomes -90.
  if (gap > 180) gap -= 360;
  groupAngleZ += gap * Mathf::Clamp(2 * Time::deltaTime(), 0.0f, 1.0f);

  const Vector3 before = Group->localEulerAngles();
  if (maskRect) maskRect->SetLocalRotation(Quaternion::Euler(-before.x, -before.y, -before.z));
  // The wobble stays out of groupAngleZ, so it never builds up.
  Group->SetLocalRotation(Quaternion::Euler(0, 0, groupAngleZ + 5 * std::sin(2 * Time::time())));
}

}  // namespace Tarnix
