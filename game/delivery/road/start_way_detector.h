#pragma once
#include <string>

#include "game/base/game_namespace.h"
#include "game/delivery/road/map_detail.h"
#include "game/delivery/road/way_detector.h"

namespace game {

// A designer's marker in a level detail, placed on the start lane. The level's start lane is
// found by MapDetail::selectedStartWayID alone; the designer copies the picked lane's wayID there.
class StartWayDetector : public Behaviour {
 public:
  Ref<MapDetail> mapDetail;   // not read by the code
  std::string wayDetectorID;  // not read by the code
  Ref<WayDetector> selectedWay;  // authoring result
  Ref<GameObject> signGO;     // a designer's sign, hidden in play
  bool getWayDetector = false;  // authoring switch: set it, then call _GetWayDetectorOnEditor

  // Authoring, the start-lane pick: among the lane entries of the first map in the scene, the
  // nearest one that lies behind the marker and points toward it (an earlier one wins a tie).
  // Nothing changes when there is none.
  void _GetWayDetectorOnEditor();
  // The horizontal facing value (horizontal_facing.h).
  float _CheckPositionIsFacing(const Transform* originTrans, Vector3 checkPos) const;

 protected:
  void OnEnable() override;
};

}  // namespace game
