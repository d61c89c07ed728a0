#pragma once
#include <vector>

#include "game/base/game_namespace.h"

namespace game {

// Sorts three or more objects by where they stand in this object's local space, when it first
// runs (_Caculate): frontGo has the greatest z, then, among the rest, leftGo the smallest x and
// rightGo the greatest x. Ties keep the earlier object. Each object's local position is logged as
// "<name>_pos = (x, y, z)". With fewer than three objects it says so and the results stay none.
class Test_LeftRight : public Behaviour {
 public:
  std::vector<Ref<GameObject>> objects;
  Ref<GameObject> frontGo;
  Ref<GameObject> leftGo;
  Ref<GameObject> rightGo;

  void _Caculate();

 protected:
  void Start() override { _Caculate(); }
};

}  // namespace game
