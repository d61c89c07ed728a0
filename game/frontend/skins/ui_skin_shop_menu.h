#pragma once
#include "game/frontend/views/view.h"

namespace game {

// The skin shop screen; it covers the main menu and its back button hands back to it. The
// catalogue, the grids and the purchases are not built yet.
class UISkinShopMenu : public View {
 public:
  Ref<Button> buttonBack;
  void Initialize() override;
};

}  // namespace game
