/*
 * Builds the main menu scene's views in code: the menu itself, the skin shop page and eight
 * popups, all on one canvas. BuildMainMenuViews creates them through small helpers, which put the
 * buttons, texts and shared data assets into the fields of each view, and finally hands the views
 * to the ViewManager. Creation order matters twice: later siblings are drawn over earlier ones,
 * and the skin shop and shop popups are built from a menu that already exists.
 */
#include "content/frontend/main_menu_views.h"

#include <string>

#include "content/assets/data_assets.h"
#include "content/frontend/menu_canvas.h"
#include "content/frontend/shop_popups.h"
#include "content/frontend/skin_shop_page.h"
#include "content/templates/manager_templates.h"
#include "content/ui/picture.h"
#include "content/ui/screen_builders.h"
#include "content/ui/screen_sprites.h"
#include "engine/extras/localization/language_setter.h"
#include "engine/extras/localization/localization.h"
#include "game/foundation/money_frame_ui.h"
#include "game/frontend/menu/ui_main_menu.h"
#include "game/frontend/settings/settings_popups.h"
#include "game/frontend/shops/shop_popups.h"
#include "game/frontend/skins/ui_skin_shop_menu.h"
#include "game/frontend/views/view_manager.h"

namespace content::frontend {

using namespace engine;

namespace {

const Color kPanelColor{0.97f, 0.95f, 0.9f, 1};
const Color kBarColor{0.14f, 0.2f, 0.3f, 0.6f};  // the map shows through

Button* ButtonOn(Transform* parent, const std::string& name, Vector2 at, const std::string& caption, Vector2 size) {
  return ui::CaptionedButton(name, parent, at, caption, size, 44);
}

Text* Caption(Transform* parent, const std::string& name, Vector2 at, const std::string& text, float size, Color color) {
  // The box is 900 wide and 1.6 times the text size high. Callers that place several captions side
  // by side shrink it afterwards, or the boxes would overlap.
  return ui::TextLabel(name, parent, at, {900, size * 1.6f}, size, text, color);
}

// A full-screen view object, tagged for its animation.
template <class T>
T* ViewObject(Transform* parent, const std::string& name, const std::string& tag) {
  T* view = CreateUIObject<T>(name, parent);
  view->gameObject()->SetTag(tag);
  ui::Stretch(view->gameObject());
  return view;
}

// A centred popup card with its title and back button.
template <class T>
T* Popup(Transform* parent, const std::string& name, const std::string& title, Vector2 size = {900, 1100}) {
  // T has to be a view with a buttonBack field, since the Back button is stored there for the view
  // to use.
  T* view = CreateUIObject<T>(name, parent);
  auto* rect = view->template GetComponent<RectTransform>();
  rect->SetSizeDelta(size);
  // Made before the title and button so that it lies behind them.
  Image* card = ui::Panel("Card", view->transform(), {0, 0}, size, kPanelColor);
  ui::Stretch(card->gameObject());
  // Title and Back are placed from the card's edges, so they follow its size: at the default
  // height of 1100 the title is at y 460 and Back at y -450.
  Caption(view->transform(), "Title", {0, size.y / 2 - 90}, title, 64, Color(0.1f, 0.1f, 0.12f, 1));
  view->buttonBack = ButtonOn(view->transform(), "Back", {0, -size.y / 2 + 100}, "Back", {300, 110});
  return view;
}

game::UIMainMenu* MainMenu(Transform* parent) {
  auto* menu = ViewObject<game::UIMainMenu>(parent, "MainMenu", "Left");
  Transform* t = menu->transform();
  // The two bars cover y 660 to 960 and -960 to -640. The row of buttons at 560 reaches up to 615
  // and so stays clear of the top one.
  Image* top = ui::Panel("TopBar", t, {0, 810}, {1080, 300}, kBarColor);
  Caption(top->transform(), "Title", {0, 70}, "Kerb Sprint", 84, Color::white());
  Text* stars = Caption(top->transform(), "Stars", {-330, -70}, "0", 52, Color(1, 0.85f, 0.3f, 1));
  stars->GetComponent<RectTransform>()->SetSizeDelta({300, 80});
  auto* money = top->gameObject()->AddComponent<game::MoneyFrameUI>();
  money->m_moneyData = Assets::Load<game::MoneyDisplayData>(kMoneyData);
  money->m_cashValue = Caption(top->transform(), "Cash", {120, -70}, "", 44, Color::white());
  // The narrowed boxes share one row: stars cover x -480 to -180, cash -30 to 270 and coins 270 to
  // 530. Cash and coins already touch, so widening either makes them overlap.
  money->m_cashValue->GetComponent<RectTransform>()->SetSizeDelta({300, 80});
  money->m_coinValue = Caption(top->transform(), "Coins", {400, -70}, "", 44, Color::white());
  money->m_coinValue->GetComponent<RectTransform>()->SetSizeDelta({260, 80});
  menu->starUI = stars;
  menu->k_highestLevelPrefKey = kHighestLevelPrefKey;
  menu->m_deliData = Assets::Load<game::DeliveryDataTransferObj>(kDeliveryData);

  menu->buttonSettings = ButtonOn(t, "Settings", {-420, 560}, "Set", {170, 110});
  menu->buttonNoAds = ButtonOn(t, "NoAds", {-225, 560}, "No Ads", {190, 110});
  menu->buttonCashShop = ButtonOn(t, "CashShop", {0, 560}, "Cash", {190, 110});
  menu->buttonCoinShop = ButtonOn(t, "CoinShop", {225, 560}, "Coins", {190, 110});
  menu->buttonShopNew = ButtonOn(t, "ShopNew", {420, 560}, "Shop", {170, 110});

  Image* bottom = ui::Panel("BottomBar", t, {0, -800}, {1080, 320}, kBarColor);
  Button* play = ButtonOn(bottom->transform(), "Play", {0, 40}, "Play", {420, 150});
  // Play and Town get their click handlers here, while the other menu buttons are only stored in
  // the menu's fields.
  play->onClick.Add([menu] { menu->LoadDeliveryLevel(); }, menu);
  Button* town = ButtonOn(bottom->transform(), "Town", {-360, 40}, "Town", {240, 130});
  town->onClick.Add([menu] { menu->LoadMyTown(); }, menu);
  menu->buttonSkinStore = ButtonOn(bottom->transform(), "SkinStore", {360, 40}, "Skins", {240, 130});
  Caption(bottom->transform(), "SkinHint", {360, -70}, "New looks!", 32, Color(1, 0.85f, 0.3f, 1))
      ->GetComponent<RectTransform>()->SetSizeDelta({300, 50});
  Text* version = Caption(bottom->transform(), "Version", {0, -120}, "", 30, Color(0.8f, 0.8f, 0.85f, 1));
  version->gameObject()->AddComponent<game::VersionDisplay>();

  Image* notice = ui::Panel("NotEnoughLevel", t, {0, -500}, {760, 140}, Color(0.2f, 0.2f, 0.25f, 0.95f));
  // The 10 is plain text, tied to no constant here, so a change to the level that opens the town
  // has to be repeated in this caption.
  Caption(notice->transform(), "Text", {0, 0}, "Reach level 10 to open the town", 40, Color::white());
  menu->notEnoughLevel = notice->GetComponent<RectTransform>();
  return menu;
}

game::UISkinShopMenu* SkinShop(Transform* parent, game::UIMainMenu* menu) {
  GameObject* go = CreateUIObject("SkinShop", parent);
  // The component is added while its object is inactive, which holds back its waking until
  // SetActive(true) below. Moving that call above BuildSkinShopPage would let the shop wake with
  // its fields still unset.
  go->SetActive(false);  // the shop builds its grids when it wakes, so its page is wired first
  auto* shop = go->AddComponent<game::UISkinShopMenu>();
  go->SetTag("Right");
  // Parked 1200 to the side, beyond the menu's bars, which are 1080 wide.
  ui::Stretch(go)->SetAnchoredPosition({1200, 0});
  // Reads the menu's skin button, so MainMenu must have run before this.
  BuildSkinShopPage(shop, menu->transform(), menu->buttonSkinStore.get());
  go->SetActive(true);
  return shop;
}

// A labelled switch: a box whose check mark shows while it is on.
Toggle* Switch(Transform* parent, const std::string& name, Vector2 at, const std::string& caption) {
  // Relative to at.x, the label covers -360 to 40 and the box 150 to 250, so a caption has 400
  // units before it needs more room.
  Caption(parent, name + "Label", {at.x - 160, at.y}, caption, 48, Color(0.1f, 0.1f, 0.12f, 1))
      ->GetComponent<RectTransform>()->SetSizeDelta({400, 80});
  Image* box = ui::Panel(name, parent, {at.x + 200, at.y}, {100, 100}, Color(0.75f, 0.75f, 0.78f, 1));
  auto* toggle = box->gameObject()->AddComponent<Toggle>();
  // The check mark is a separate child set as the toggle's graphic, so the box stays visible when
  // the switch is off.
  toggle->graphic = ui::Panel("Check", box->transform(), {0, 0}, {70, 70}, Color(0.2f, 0.65f, 0.3f, 1));
  return toggle;
}

void SettingsContent(game::UISettings* settings) {
  Transform* t = settings->transform();
  auto* sound = settings->gameObject()->AddComponent<game::SoundSettings>();
  sound->_tgglBGM = Switch(t, "Music", {0, 360}, "Music");
  sound->_tgglSFX = Switch(t, "Sound", {0, 235}, "Sound");
  sound->_tgglVib = Switch(t, "Vibration", {0, 110}, "Vibration");
  settings->buttonLanguage = ButtonOn(t, "Language", {0, -40}, "Language", {500, 110});
  settings->buttonLogin = ButtonOn(t, "Login", {0, -170}, "Sign in", {500, 110});
  settings->buttonUserID = ButtonOn(t, "UserID", {0, -300}, "User ID", {500, 110});
}

struct LanguageEntry {
  const char* code;
  const char* name;
};
// Table order is the order of the buttons from top to bottom.
constexpr LanguageEntry kLanguages[] = {
    {"en", "English"}, {"vi", "Tiếng Việt"}, {"es", "Español"}, {"fr", "Français"}, {"de", "Deutsch"}};

void LanguageContent(game::UILanguage* popup) {
  Localization* localization = Localization::Current();
  for (const LanguageEntry& l : kLanguages) {
    // Runs only if a Localization exists, and skips codes it already knows, so building the menu
    // again adds no duplicates. The buttons below are made either way.
    if (localization && !localization->FindLanguage(l.code)) localization->AddLanguage(l.code, l.name);
  }
  const SpritePtr on = ui::WhiteSprite();
  // Both sprites are made once, outside the loop, and shared by all the language buttons.
  const SpritePtr off = ui::Picture(4, 4, Color(0.45f, 0.45f, 0.48f, 1)).ToSprite("language_off");
  // Five buttons at steps of 140 end at y -230. A sixth would sit at -370 and reach down to -425,
  // into the Back button, whose top is at -395; another language needs a taller card or smaller
  // steps.
  float y = 330;
  for (const LanguageEntry& l : kLanguages) {
    Button* button = ButtonOn(popup->transform(), std::string("Lang_") + l.code, {0, y}, l.name, {560, 110});
    auto* setter = button->gameObject()->AddComponent<LanguageSetter>();
    setter->SetLanguageCode(l.code);
    auto* look = button->gameObject()->AddComponent<game::LanguageButtonClicked>();
    look->onImage = on;
    look->offImage = off;
    // All start with the off look, whichever language is current; the component above holds both
    // sprites for switching.
    button->GetComponent<Image>()->SetSprite(off);
    // The pointer is captured by value, so each button applies the code of its own setter. The
    // second handler then tells the popup that a choice was made.
    button->onClick.Add([setter] { setter->Apply(); }, setter);
    button->onClick.Add([popup] { popup->SelectedLanguage(); }, popup);
    y -= 140;
  }
}

}  // namespace

void BuildMainMenuViews() {
  GameObject* canvas = MenuCanvas("MenuCanvas", 50);
  Image* dim = ui::Panel("ScreenDim", canvas->transform(), {0, 0}, {0, 0}, Color(0, 0, 0, 0.6f));
  ui::Stretch(dim->gameObject());
  Transform* root = canvas->transform();

  auto* manager = GameObject::Create("ViewManager")->AddComponent<game::ViewManager>();
  game::UIMainMenu* menu = MainMenu(root);
  // The dim was created before the menu and so would lie beneath it. Moving it at this point puts
  // it over the menu, while the skin shop and popups created afterwards still land above it. Done
  // at the end, it would cover them too.
  dim->transform()->SetAsLastSibling();  // above the menu, below the popups
  game::UISkinShopMenu* skins = SkinShop(root, menu);

  game::CheckSaleDate* saleCheck = MakeSaleCheck();
  auto* cash = Popup<game::UICashShop>(root, "CashShop", "Cash Shop");
  auto* coin = Popup<game::UICoinShop>(root, "CoinShop", "Coin Shop", {900, 1300});
  auto* noAds = Popup<game::UINoAds>(root, "NoAds", "No Ads");
  auto* shopNew = Popup<game::UIShopNew>(root, "ShopNew", "Shop", {900, 1500});
  // Popup has made only the card, title and Back button of these four; their contents are added
  // here, with the menu and the one sale check shared between them.
  FillShopPopups({cash, coin, noAds, shopNew}, menu, saleCheck);
  auto* settings = Popup<game::UISettings>(root, "Settings", "Settings");
  SettingsContent(settings);
  auto* language = Popup<game::UILanguage>(root, "Language", "Language");
  LanguageContent(language);
  auto* login = Popup<game::UILogin>(root, "Login", "Sign in", {900, 700});
  Button* connect = ButtonOn(login->transform(), "Connect", {0, 40}, "", {640, 130});
  // Finds the button's own caption, created empty above, so that the login view can set its
  // wording.
  login->LoginText = connect->GetComponentInChildren<Text>();
  connect->onClick.Add([login] { login->LoginButtonClicked(); }, login);
  login->UserDataValue = Assets::Load<game::UserDataScriptableObject>(kUserData);
  auto* userId = Popup<game::UIUserID>(root, "UserID", "User ID", {900, 800});
  userId->userDataValue = Assets::Load<game::UserDataScriptableObject>(kUserData);
  userId->userIDText = Caption(userId->transform(), "Id", {0, 170}, "", 44, Color(0.1f, 0.1f, 0.12f, 1));
  userId->buttonCopy = ButtonOn(userId->transform(), "Copy", {0, 40}, "Copy", {300, 110});
  userId->buttonLogin = ButtonOn(userId->transform(), "Login", {0, -90}, "Sign in", {400, 110});
  userId->copiedText = Caption(userId->transform(), "Copied", {0, -200}, "Copied!", 40, Color(0.2f, 0.5f, 0.25f, 1));

  manager->_startingView = menu;
  manager->_skinShopView = skins;
  // Holds all ten views, including the two also named in the fields above. A new popup has to be
  // added here as well as created, or the manager is not given it.
  manager->_views = {menu, skins, cash, coin, noAds, shopNew, settings, language, login, userId};
  manager->_screenDim = dim->gameObject();
  // The starting view is the menu, which must show undimmed, so the dim begins switched off and
  // the manager keeps a reference to it.
  dim->gameObject()->SetActive(false);
}

}  // namespace content::frontend
