#include "content/frontend/shop_popups.h"

#include <set>
#include <string>

#include "content/assets/data_assets.h"
#include "content/assets/screen_sounds.h"
#include "content/ui/picture.h"
#include "content/ui/screen_builders.h"
#include "game/frontend/views/view_manager.h"
#include "game/services/iap_button.h"
#include "game/services/iap_manager.h"
#include "sdk/services.h"

namespace content::frontend {

using namespace engine;

namespace {

constexpr bool AllPositive() {
  for (int coins : kCoinExchanges) {
    if (coins < 1) return false;
  }
  return true;
}
static_assert(AllPositive(), "every exchange button trades at least one coin");

const Color kInk{0.1f, 0.1f, 0.12f, 1};
const Color kGreen{0.2f, 0.65f, 0.3f, 1};
const Color kSale{0.93f, 0.42f, 0.16f, 1};
const Color kBought{0.55f, 0.55f, 0.58f, 1};

Text* Line(Transform* parent, const std::string& name, Vector2 at, const std::string& text, float size, Color color,
           Vector2 box = {820, 0}) {
  return ui::TextLabel(name, parent, at, {box.x, box.y > 0 ? box.y : size * 1.6f}, size, text, color);
}

Button* Plain(Transform* parent, const std::string& name, Vector2 at, const std::string& caption, Vector2 size) {
  return ui::CaptionedButton(name, parent, at, caption, size, 44);
}

// A button face: a rounded bar, a sale ribbon across its corner, or the greyed "bought" look with
// a tick. The caption stays the button's own label.
SpritePtr Face(const std::string& name, Color color, bool ribbon, bool tick) {
  ui::Picture p(240, 96);
  p.RoundedRect({2, 2}, {238, 94}, 24, color);
  if (ribbon) p.Polygon({{170, 94}, {214, 94}, {238, 70}, {238, 26}}, Color(1, 0.85f, 0.2f, 1));
  if (tick) p.Polyline({{196, 46}, {208, 34}, {228, 62}}, 7, Color::white());
  return p.ToSprite(name);
}

// The no-ads offer's picture: a crossed-out ad board, with a star burst in the sale look.
SpritePtr OfferPicture(const std::string& name, Color color, bool sale) {
  ui::Picture p(256, 256);
  if (sale) p.Polygon(ui::Picture::Star({128, 128}, 126, 92), Color(1, 0.85f, 0.2f, 1));
  p.Disc({128, 128}, 92, Color::white());
  p.RoundedRect({78, 98}, {178, 158}, 10, color);
  p.Ring({128, 128}, 84, 14, color);
  p.Line({70, 70}, {186, 186}, 14, color);
  return p.ToSprite(name);
}

// The shops' pictures: content, drawn once and never changed.
struct ShopSprites {
  SpritePtr offerNormal = OfferPicture("noads_offer", kGreen, false);
  SpritePtr offerSale = OfferPicture("noads_offer_sale", kSale, true);
  SpritePtr bought = Face("noads_bought", kBought, false, true);
  SpritePtr shopSale = Face("noads_shop_sale", kSale, true, false);
  SpritePtr shop = Face("noads_shop", kGreen, false, false);
  SpritePtr mainSale = Face("noads_main_sale", kSale, true, false);
  SpritePtr main = Face("noads_main", kGreen, false, false);
};
const ShopSprites& Sprites() {
  static const ShopSprites sprites;
  return sprites;
}

// Every purchase button of the scene. The store tells each button of a product about every
// outcome of that product, so only the first button made for a product reports to the manager:
// an outcome is handled once, whichever button started it, and that first button is also the
// store's first subscriber, to which an unconfirmed purchase of an earlier run comes again.
class Purchases {
 public:
  explicit Purchases(game::IAPManager* manager) : manager_(manager) {}

  Button* Buy(Transform* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& productId,
              const std::string& caption) {
    Button* button = Plain(parent, name, at, caption, size);
    GameObject* go = button->gameObject();
    go->SetActive(false);  // the product is known before the button subscribes
    auto* iap = go->AddComponent<game::IAPButton>();
    iap->productId = productId;
    go->SetActive(true);
    if (wired_.insert(productId).second) {
      game::IAPManager* manager = manager_;
      const bool noAds = productId == kNoAdsNormalProduct || productId == kNoAdsSaleProduct;
      iap->onPurchaseComplete.Add(
          [manager, noAds](const sdk::Product& p) {
            noAds ? manager->OnPurchaseNoAdsComplete(p) : manager->OnPurchaseComplete(p);
          },
          manager);
      iap->onPurchaseFailed.Add(
          [manager](const sdk::Product& p, sdk::PurchaseFailureReason r) { manager->OnPurchaseFailed(p, r); }, manager);
    }
    return button;
  }

  // The store's price of the product, as the player's locale writes it.
  static std::string Price(const std::string& productId) {
    const std::optional<sdk::Product> product = sdk::Services::Current().store().GetProduct(productId);
    return product ? product->localizedPriceString : "";
  }
  static int Payout(const std::string& productId) {
    const std::optional<sdk::Product> product = sdk::Services::Current().store().GetProduct(productId);
    return product ? static_cast<int>(product->payout) : 0;
  }

 private:
  game::IAPManager* manager_;
  std::set<std::string> wired_;
};

struct NoAdsButtons {
  Button* normal = nullptr;
  Button* sale = nullptr;
};

// The six coin packs in two columns, each with its price, and the two no-ads buttons: side by
// side, or in one place when the page shows only one of them at a time.
NoAdsButtons StorePage(Transform* t, Purchases& purchases, float top, bool noAdsInOnePlace) {
  for (int i = 0; i < 6; ++i) {
    const std::string id = kCoinPacks[i];
    const Vector2 at{i % 2 == 0 ? -205.0f : 205.0f, top - (i / 2) * 215.0f};
    Button* pack = purchases.Buy(t, "Pack" + std::to_string(i + 1), at, {380, 190}, id,
                                 std::to_string(Purchases::Payout(id)) + " coins");
    pack->GetComponentInChildren<Text>()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 28});
    Line(pack->transform(), "Price", {0, -42}, Purchases::Price(id), 36, Color(1, 1, 0.85f, 1), {360, 60});
  }
  const float y = top - 3 * 215.0f - 20;
  NoAdsButtons buttons;
  buttons.normal = purchases.Buy(t, "NoAdsNormal", {noAdsInOnePlace ? 0.0f : -205.0f, y}, {380, 150},
                                 kNoAdsNormalProduct, "No Ads " + Purchases::Price(kNoAdsNormalProduct));
  buttons.sale = purchases.Buy(t, "NoAdsSale", {noAdsInOnePlace ? 0.0f : 205.0f, y}, {380, 150}, kNoAdsSaleProduct,
                               "No Ads " + Purchases::Price(kNoAdsSaleProduct));
  return buttons;
}

void CashShop(game::UICashShop* shop, const ScreenSounds& sounds) {
  Transform* t = shop->transform();
  shop->moneyDisplayData = Assets::Load<game::MoneyDisplayData>(kMoneyData);
  shop->rewardAudio = sounds.cash;
  Line(t, "Rate", {0, 365}, "1 coin = 1,000 cash", 44, kInk);
  float y = 250;
  for (int coins : kCoinExchanges) {
    const std::string cash = std::to_string(coins) + ",000";
    Button* exchange = Plain(t, "Exchange" + std::to_string(coins), {0, y}, std::to_string(coins) +
                             (coins == 1 ? " coin" : " coins") + "  >  " + cash + " cash", {640, 120});
    exchange->onClick.Add([shop, coins] { shop->CoinToCash(coins); }, shop);
    y -= 135;
  }
  Button* ad = Plain(t, "WatchAd", {0, y - 10}, "Watch an ad", {640, 120});
  ad->GetComponent<Image>()->SetColor(Color(0.25f, 0.45f, 0.8f, 1));
  ad->onClick.Add([shop] { shop->PlayAds(); }, shop);
  Image* notice = ui::Panel("InsufficientBalance", t, {0, y - 135}, {700, 100}, Color(0.75f, 0.2f, 0.18f, 1));
  Line(notice->transform(), "Text", {0, 0}, "Not enough coins", 42, Color::white());
  notice->gameObject()->SetActive(false);
  shop->InsufficientBalance = notice->gameObject();
}

void NoAdsOffer(game::UINoAds* popup, Purchases& purchases) {
  Transform* t = popup->transform();
  Image* picture = ui::Panel("Picture", t, {0, 220}, {330, 330}, Color::white());
  popup->noAdsNormalSprite = Sprites().offerNormal;
  popup->noAdsSaleSprite = Sprites().offerSale;
  picture->SetSprite(popup->noAdsNormalSprite);
  popup->noAdsImage = picture;

  // The scene's own look is the normal offer; the start step picks the sale one during a sale.
  auto offer = [&](const std::string& name, const std::string& text, const char* product, Color color) {
    GameObject* group = ui::Panel(name, t, {0, -160}, {820, 320}, Color(0, 0, 0, 0))->gameObject();
    Line(group->transform(), "Text", {0, 90}, text, 42, kInk);
    Button* buy = purchases.Buy(group->transform(), "Buy", {0, -40}, {460, 130}, product, Purchases::Price(product));
    buy->GetComponent<Image>()->SetColor(color);
    return group;
  };
  popup->noAdsNormal = offer("Normal", "No banners, no breaks between levels", kNoAdsNormalProduct, kGreen);
  popup->noAdsSale = offer("Sale", "Holiday sale: no ads for less", kNoAdsSaleProduct, kSale);
  popup->noAdsSale->SetActive(false);
}

}  // namespace

game::CheckSaleDate* MakeSaleCheck() { return GameObject::Create("SaleCheck")->AddComponent<game::CheckSaleDate>(); }

void FillShopPopups(const ShopPopups& shops, game::UIMainMenu* menu, game::CheckSaleDate* sale) {
  const ScreenSounds sounds = MakeScreenSounds();
  auto* manager = GameObject::Create("IAPManager")->AddComponent<game::IAPManager>();
  manager->Coin = Assets::Load<game::MoneyDisplayData>(kMoneyData);
  manager->rewardSound = sounds.cash;
  // The store's manager sits below the menu's screens; the scene tells it how to go back.
  manager->showMainMenu = [] { game::ViewManager::Show<game::UIMainMenu>(true); };
  Purchases purchases(manager);

  CashShop(shops.cash, sounds);

  // The new shop first: its buttons are the ones that report each product's outcomes.
  Transform* page = shops.shopNew->transform();
  const NoAdsButtons shopButtons = StorePage(page, purchases, 500, true);
  shops.shopNew->buttonNoAds = shopButtons.normal;
  shops.shopNew->buttonNoAdsSale = shopButtons.sale;
  Text* countDown = Line(page, "CountDown", {0, -280}, "", 40, kSale);
  Image* hint = ui::Panel("CashExchangeHint", page, {0, -400}, {800, 100}, Color(0.2f, 0.2f, 0.25f, 0.95f));
  Line(hint->transform(), "Text", {0, 0}, "Trade coins for cash in the Cash shop", 38, Color::white());
  hint->gameObject()->SetActive(false);

  StorePage(shops.coin->transform(), purchases, 410, false);
  NoAdsOffer(shops.noAds, purchases);

  Image* saleButton = shopButtons.sale->GetComponent<Image>();
  saleButton->SetColor(Color::white());  // the pictures carry the colour
  manager->noAds = shopButtons.sale->gameObject();
  manager->noadsdone = saleButton;
  manager->noadsdoneSprite = Sprites().bought;
  manager->cashExchangeTutorial = hint->gameObject();

  sale->noadsshop = saleButton;
  sale->saleSpriteShop = Sprites().shopSale;
  sale->noSaleSpriteShop = Sprites().shop;
  sale->noAdsPurchased = manager->noadsdoneSprite;
  sale->countDownText = countDown;
  saleButton->SetSprite(sale->noSaleSpriteShop);
  if (menu && menu->buttonNoAds) {
    Image* mainButton = menu->buttonNoAds->GetComponent<Image>();
    mainButton->SetColor(Color::white());
    sale->noadsmain = mainButton;
    sale->saleSpriteMain = Sprites().mainSale;
    sale->noSaleSpriteMain = Sprites().main;
    mainButton->SetSprite(sale->noSaleSpriteMain);
    manager->noAdsObj = menu->buttonNoAds->gameObject();
  }
}

}  // namespace content::frontend
