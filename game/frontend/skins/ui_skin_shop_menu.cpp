#include "game/frontend/skins/ui_skin_shop_menu.h"

#include "game/frontend/views/view_manager.h"

namespace game {

void UISkinShopMenu::Initialize() { Bind(buttonBack, [] { ViewManager::HideSkinShop(); }); }

}  // namespace game
