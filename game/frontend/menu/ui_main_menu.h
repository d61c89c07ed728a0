#pragma once
#include <string>

#include "engine/ui/graphics/text.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/foundation/money_display_data.h"
#include "game/frontend/views/view.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace game {

// The starting screen of the main-menu scene: the star total, Play (the highest level reached),
// the town (open from level 10), and the buttons to the shops, the settings and the skin shop.
// On start it asks for the bottom banner and gives the interstitial pacing a chance.
class UIMainMenu : public View {
 public:
  Ref<MoneyDisplayData> moneyDisplayData;
  Ref<Text> starUI;
  Ref<DeliveryDataTransferObj> m_deliData;
  std::string k_highestLevelPrefKey = "HighestLevel";
  Ref<RectTransform> notEnoughLevel;
  Ref<Button> buttonSettings;
  Ref<Button> buttonCoinShop;
  Ref<Button> buttonCashShop;
  Ref<Button> buttonSkinStore;
  Ref<Button> buttonNoAds;
  Ref<Button> buttonShopNew;
  int totalStar = 0;

  // The town opens from this highest level on.
  static constexpr int kTownLevel = 10;

  void Initialize() override;
  // The Play button: always the highest level reached.
  void LoadDeliveryLevel();
  // The Town button: the notice below level 10, else the town through the level flow.
  void LoadMyTown();

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
