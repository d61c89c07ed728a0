#pragma once
#include "game/frontend/menu/ui_main_menu.h"
#include "game/frontend/shops/shop_popups.h"
#include "game/services/check_sale_date.h"

namespace content::frontend {

// The four money popups as the menu's builder made them: cards with a title and a back button.
struct ShopPopups {
  game::UICashShop* cash = nullptr;
  game::UICoinShop* coin = nullptr;
  game::UINoAds* noAds = nullptr;
  game::UIShopNew* shopNew = nullptr;
};

// The coins each of the cash shop's exchange buttons trades.
inline constexpr int kCoinExchanges[] = {1, 5, 10};
// The store's products on the shop pages: six coin packs, and the no-ads product at its normal and
// its sale price.
inline constexpr const char* kCoinPacks[] = {
    "com.ondrel.kerbsprint.item01", "com.ondrel.kerbsprint.item02", "com.ondrel.kerbsprint.item03",
    "com.ondrel.kerbsprint.item04", "com.ondrel.kerbsprint.item05", "com.ondrel.kerbsprint.item06"};
inline constexpr const char* kNoAdsNormalProduct = "com.ondrel.kerbsprint.item07";
inline constexpr const char* kNoAdsSaleProduct = "com.ondrel.kerbsprint.item00";

// The sale check of the no-ads pictures. Make it before the popups: the no-ads offer reads its
// result when it starts, and components start in the order they were made.
game::CheckSaleDate* MakeSaleCheck();

// Fills the popups: the cash shop's exchanges, ad button and notice; the coin and new shops' six
// coin packs and no-ads buttons; the no-ads offer in its normal and sale looks. One IAPManager
// takes the purchase buttons' outcomes, and the sale check gets the menu's and the shop's no-ads
// pictures.
void FillShopPopups(const ShopPopups& shops, game::UIMainMenu* menu, game::CheckSaleDate* sale);

}  // namespace content::frontend
