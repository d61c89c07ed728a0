/*
 * Picks three objects by their position relative to this one, each pick removing its object from a
 * working copy so that no entry is chosen twice. The objects list itself is left unchanged.
 */
#include "game/delivery/devtools/test_left_right.h"

#include <algorithm>

#include "game/delivery/devtools/dev_log.h"

namespace game {

namespace {

// The first object of `list` with the most of `key` (ties keep the earlier one), taken out of it.
template <class Better>
GameObject* TakeBest(std::vector<GameObject*>& list, const Transform& frame, Better better) {
  // The list must not be empty; the caller ensures this by requiring three entries for its three
  // picks.
  GameObject* best = list.front();
  for (GameObject* go : list) {
    if (better(frame.InverseTransformPoint(go->transform()->position()),
               frame.InverseTransformPoint(best->transform()->position()))) {
      best = go;
    }
  }
  // Only the first matching entry is erased, so an object listed twice can be picked again.
  list.erase(std::find(list.begin(), list.end(), best));
  return best;
}

}  // namespace

void Test_LeftRight::_Caculate() {
  std::vector<GameObject*> working;
  for (const Ref<GameObject>& go : objects) {
    if (go) working.push_back(go.get());
  }
  if (working.size() < 3) {
    DevLog::MissingField(*this, "Test_LeftRight", "objects (three of them)");
    return;
  }
  const Transform& frame = *transform();
  for (GameObject* go : working) {
    Debug::Log(go->name() + "_pos = " + DevLog::Point(frame.InverseTransformPoint(go->transform()->position())));
  }
  // The order matters: an object both foremost and leftmost becomes frontGo and is no longer a
  // candidate for leftGo.
  frontGo = TakeBest(working, frame, [](Vector3 a, Vector3 b) { return a.z > b.z; });
  leftGo = TakeBest(working, frame, [](Vector3 a, Vector3 b) { return a.x < b.x; });
  rightGo = TakeBest(working, frame, [](Vector3 a, Vector3 b) { return a.x > b.x; });
}

}  // namespace game
