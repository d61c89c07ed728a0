#include "game/frontend/shops/shop_popups.h"

#include "game/frontend/menu/ui_main_menu.h"
#include "game/frontend/views/view_manager.h"

namespace game {

void UICashShop::Initialize() { Bind(buttonBack, [] { ViewManager::Hide<UICashShop>(); }); }
void UICoinShop::Initialize() { Bind(buttonBack, [] { ViewManager::Hide<UICoinShop>(); }); }
void UIShopNew::Initialize() { Bind(buttonBack, [] { ViewManager::Hide<UIShopNew>(); }); }
void UINoAds::Initialize() { Bind(buttonBack, [] { ViewManager::Show<UIMainMenu>(true); }); }

}  // namespace game
