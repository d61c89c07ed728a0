#pragma once
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/base/game_namespace.h"
#include "game/foundation/equipment.h"

namespace game {

// A cell of the skin shop's grids: one item's colour and icon, a veil while it is locked, and an
// outline with a slight enlargement while it is equipped.
class UISkinButton : public Behaviour {
 public:
  Ref<Image> buttonBG;
  Ref<Image> buttonIcon;
  Ref<Image> lockIcon;
  Ref<Image> selectOutline;
  Ref<GameObject> lockFade;
  Ref<Button> button;

  EquipmentType buttonType() const { return buttonType_; }
  void SetButtonType(EquipmentType type) { buttonType_ = type; }
  const std::string& buttonId() const { return buttonId_; }
  void SetButtonId(std::string id) { buttonId_ = std::move(id); }

  static constexpr float kSelectedScale = 1.05f;
  static constexpr float kSelectTime = 0.5f;

  void SetUp(Color buttonColor, const SpritePtr& icon, EquipmentType type, const std::string& id);
  // The veil shows exactly while the item is locked.
  void SetUnlock(bool isUnlock);
  // Restarts the cell's scale tween toward 1.05 (selected) or 1, and shows the outline.
  void SetSelect(bool isSelected);
  Button* skinButton() const { return button.get(); }

 private:
  EquipmentType buttonType_ = EquipmentType::Hat;
  std::string buttonId_;
};

}  // namespace game
