#pragma once
#include "engine/core/assets/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/levels/map/tarnix.h"

namespace Tarnix {

// One level's button on the map: its picture, three stars and the number label.
//
// SetActive(active, stars, isPassed) paints it: the middle star is lit from 1 star, the left from
// 2, the right from 3 (missing star images are skipped); it is Interactable when active or passed,
// showing unlockButton, else lockButton; the active one shows currentButton and becomes the map
// controller's ActiveButton.
class LevelButton : public Behaviour {
 public:
  Ref<Image> LeftStar;
  Ref<Image> MiddleStar;
  Ref<Image> RightStar;
  Ref<Image> ButtonImage;
  Ref<Button> button;
  Ref<Text> numberText;
  SpritePtr starUnlock;
  SpritePtr starLock;
  SpritePtr unlockButton;
  SpritePtr lockButton;
  SpritePtr currentButton;

  // Whether the level may be started; the button's clickable flag follows it.
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  void SetActive(bool active, int activeStarsCount, bool isPassed);

 private:
  bool interactable_ = false;
};

}  // namespace Tarnix
