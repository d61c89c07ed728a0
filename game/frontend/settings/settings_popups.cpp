#include "game/frontend/settings/settings_popups.h"

#include "game/frontend/menu/ui_main_menu.h"
#include "game/frontend/views/view_manager.h"

namespace game {

namespace {
void ToMenu() { ViewManager::Show<UIMainMenu>(true); }
}  // namespace

void UISettings::Initialize() {
  Bind(buttonBack, ToMenu);
  Bind(buttonLogin, [] { ViewManager::Show<UILogin>(true); });
  Bind(buttonLanguage, [] { ViewManager::Show<UILanguage>(true); });
  Bind(buttonUserID, [] { ViewManager::Show<UIUserID>(true); });
}

void UILanguage::Initialize() { Bind(buttonBack, ToMenu); }
void UILogin::Initialize() { Bind(buttonBack, ToMenu); }

void UIUserID::Initialize() {
  Bind(buttonBack, ToMenu);
  Bind(buttonLogin, [] { ViewManager::Show<UILogin>(true); });
}

}  // namespace game
