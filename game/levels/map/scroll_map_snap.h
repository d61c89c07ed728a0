#pragma once
#include <string>
#include <vector>

#include "engine/ui/controls/scroll_rect.h"
#include "game/levels/map/level_button.h"

namespace Tarnix {

// A marker inside the map's content that scrolls the map to a level's button, found by the number
// on its label: when it starts, to the current level; on _SnapToLevelButton, to any other. The
// level is clamped to 1 .. the number of levelButtons; a request is carried out in the next frame
// (of several in a frame, the last): the marker moves to followMap, measures the button in its own
// space and sets the vertical scroll to localLvPos.y / mapHeight (only finite values, held within
// 0..1). No button with that number, no buttons or a mapHeight of 0 leave the scroll alone.
class ScrollMapSnap : public Behaviour {
 public:
  Ref<Transform> followMap;
  std::string lv;
  Ref<LevelButton> selectedLv;
  Vector3 localLvPos;
  std::vector<Ref<LevelButton>> levelButtons;
  float mapHeight = 32768;
  Ref<ScrollRect> mapScroll;
  bool snap = false;

  void Start() override;
  void Update() override;
  void _SnapToLevelButton(int levelToSnap);

  const NamedOperations* Operations() const override;

 private:
  void _Snap();
  bool _GetLvButton();
  void _UpdatePos();
  void _CaculateScrollViewNormalize();
  std::string LevelText(int level) const;
};

}  // namespace Tarnix
