#pragma once
#include "game/frontend/views/view.h"

namespace game {

// The money popups of the main menu. Their back buttons: the cash, coin and new shops close
// themselves; the no-ads popup returns to the main menu. The exchanges and the purchase buttons
// they hold are not wired here yet.
class UICashShop : public View {
 public:
  Ref<Button> buttonBack;
  void Initialize() override;
};

class UICoinShop : public View {
 public:
  Ref<Button> buttonBack;
  void Initialize() override;
};

class UINoAds : public View {
 public:
  Ref<Button> buttonBack;
  Ref<Button> buttonNoAds;
  Ref<Button> buttonNoAdsSale;
  void Initialize() override;
};

class UIShopNew : public View {
 public:
  Ref<Button> buttonBack;
  Ref<Button> buttonNoAds;
  Ref<Button> buttonNoAdsSale;
  void Initialize() override;
};

}  // namespace game
