/*
 * Builds the win screen and registers the template of its flying coin. One component on the dimmed
 * root is the centre: the three builders below fill its fields with the wallet counter, the win
 * popup and the collect-all-stars popup, and the buttons call back into it or into the second
 * popup. The root is made inactive first, so the whole tree is wired before it can be shown. The
 * coin is linked by template name, which ties this screen to the registration at the end.
 */
#include "content/assets/data_assets.h"
#include "content/scenes/screens/level_screens.h"
#include "content/scenes/screens/screen_parts.h"
#include "engine/core/world/world.h"
#include "engine/ui/ui.h"
#include "game/levels/screens/animated_number_text.h"
#include "game/levels/screens/collect_all_stars_popup.h"

namespace content::screens {

using namespace engine;

namespace {

// Used for both the wallet's coin and the flying coin's template, so the two match in size.
constexpr Vector2 kCoinSize{44, 44};

// The wallet counter in the top right corner, over the HUD's pause button; its coin is where the
// flying coins land.
void BuildWalletCounter(const ScreenKit& kit, game::EndGameUI* ui) {
  Image* plate = ui::Panel("Wallet", ui->transform(), {-100, -45}, {184, 76}, palette::kWallet);
  Pin(plate->gameObject(), {1, 1});
  ui->endTransform = Picture("Coin", plate->transform(), kit.sprites.coin, {-62, 0}, kCoinSize)->transform();
  Text* number = Label("Cash", plate->transform(), {24, 0}, {130, 50}, 30, Color::white());
  // The counting component sits on the label's own object but still gets the label through a
  // field, like the other links here.
  ui->totalCashText = number->gameObject()->AddComponent<game::AnimatedNumberText>();
  ui->totalCashText->label = number;
  ui->totalCashText->countDuration = 0.8f;
}

// Fills the component's fields for the result card: the title for the level text, the stars, the
// driver's animator, the reward and the coin beside it, whose transform is the start point to the
// wallet coin's end point.
void BuildWinPopup(const ScreenKit& kit, game::EndGameUI* ui) {
  Text* title = nullptr;
  Image* card = Card("WinPopup", ui->transform(), {0, -10}, {460, 680}, palette::kHeader, &title);
  Transform* t = card->transform();
  // This is the card alone, so hiding it leaves the dimmed background and the wallet in place.
  ui->popup = card->gameObject();
  ui->levelText = title;
  Label("Subtitle", t, {0, 240}, {420, 40}, 30, palette::kInk)->SetText("Delivered!");
  const struct {
    Vector2 at;
    float size;
  } slots[] = {{{-115, 160}, 86}, {{0, 182}, 106}, {{115, 160}, 86}};
  for (int i = 0; i < 3; ++i) {
    // The lit star's whole object is stored here, whereas the collect-all-stars popup keeps the
    // image component of its stars.
    ui->stars.emplace_back(StarSlot(kit, "Star" + std::to_string(i + 1), t, slots[i].at, slots[i].size)->gameObject());
  }
  ui->playerAnimator = ScreenDriver(kit, t, {0, 10});
  // The set-up picks the cheer before the popup shows, and the popup may first wait hidden
  // behind the collect-all-stars popup: the driver keeps its pose through that.
  ui->playerAnimator->SetKeepStateOnDisable(true);
  ui->startTransform = Picture("RewardCoin", t, kit.sprites.coin, {-80, -112}, {52, 52})->transform();
  ui->coinText = Label("Reward", t, {30, -112}, {220, 60}, 46, palette::kInk);
  Button("X3", t, {0, -195}, "x3 cash  (ad)", {320, 70}, palette::kAdButton, [ui] { ui->_BttnBonusAd(); }, ui);
  Button("Home", t, {-112, -282}, "Home", {196, 72}, palette::kQuietButton, [ui] { ui->_BttnHome(); }, ui);
  Button("Next", t, {112, -282}, "Next", {196, 72}, Color(0.2f, 0.65f, 0.3f, 1), [ui] { ui->_BttnNext(); }, ui);
  // Left shown under the hidden end-game object, so that its driver is ready when it opens.
}

// Builds a second card on a holder of its own, so it can be shown and hidden apart from the win
// popup. The two components point at each other, and both links are set here.
void BuildCollectAllStars(const ScreenKit& kit, game::EndGameUI* ui) {
  GameObject* holder = CreateUIObject("CollectAllStars", ui->transform());
  ui::Stretch(holder);
  auto* popup = holder->AddComponent<game::CollectAllStarsPopup>();
  popup->endGameUI = ui;
  ui->collectAllStarsPopup = popup;
  Text* title = nullptr;
  Image* card = Card("Card", holder->transform(), {0, 0}, {460, 540}, palette::kHeader, &title);
  title->SetText("Collect all stars!");
  Transform* t = card->transform();
  // Addresses of the three named fields, in the same left, middle, right order as the slots, so
  // one loop can fill them.
  Ref<Image>* lit[] = {&popup->leftStar, &popup->middleStar, &popup->rightStar};
  const struct {
    Vector2 at;
    float size;
  } slots[] = {{{-112, 110}, 90}, {{0, 130}, 110}, {{112, 110}, 90}};
  for (int i = 0; i < 3; ++i) {
    Image* star = StarSlot(kit, "Star" + std::to_string(i + 1), t, slots[i].at, slots[i].size);
    // Switches off the lit image and not its object, so the slot starts with the unlit star
    // showing.
    star->SetEnabled(false);
    *lit[i] = star;
  }
  Label("Offer", t, {0, 18}, {400, 60}, 26, palette::kInk)->SetText("Watch an ad to get all three stars");
  GameObject* get = Button("GetStars", t, {0, -78}, "3 stars  (ad)", {300, 84}, palette::kAdButton,
                           [popup] { popup->_Get3StarsButton(); }, popup);
  popup->getStarButton = get->transform();
  popup->buttonAnimationTime = 0.6f;
  popup->buttonEase = Ease::InOutSine;
  popup->scaleAnimation = 1.08f;
  GameObject* skip = Button("Skip", t, {0, -190}, "No, thanks", {220, 62}, palette::kQuietButton,
                            [popup] { popup->_CloseButton(); }, popup);
  popup->skipButton = skip;
  popup->skipButtonTimer = 2;
  // Hidden separately from the root, so activating the win screen doesn't bring this card up by
  // itself.
  holder->SetActive(false);
}

}  // namespace

game::EndGameUI* BuildWinScreen(const ScreenKit& kit, Transform* canvas) {
  Image* dim = Dim(canvas, "EndGame");
  GameObject* screen = dim->gameObject();
  // Comes before the first component is added, so that nothing in the tree is active while its
  // fields are still empty.
  screen->SetActive(false);
  auto* ui = screen->AddComponent<game::EndGameUI>();
  ui->moneyDisplayDataObj = Assets::Load<game::MoneyDisplayData>(kMoneyData);
  ui->deliData = Assets::Load<game::DeliveryDataTransferObj>(kDeliveryData);
  ui->winSound = kit.sounds.win;
  ui->cashSound = kit.sounds.cash;
  // The lookup goes by name, so RegisterScreenTemplates has to have filled the world's templates
  // before this screen is built.
  ui->coinPrefab = World::current()->templates().Find(kWinCoinTemplate);
  ui->minAnimDuration = 0.7f;
  ui->maxAnimDuration = 1.2f;
  // Siblings draw in the order they are made: the collect-all-stars card comes last and so lies
  // over the win popup.
  BuildWalletCounter(kit, ui);
  BuildWinPopup(kit, ui);
  BuildCollectAllStars(kit, ui);
  return ui;
}

}  // namespace content::screens

namespace content {

// Stores a recipe, not a finished coin: the function dresses whatever root it is handed. The
// sprite is made once, at registration, and kept in the capture for each run.
void RegisterScreenTemplates(engine::TemplateStore& templates) {
  templates.Register(kWinCoinTemplate, [coin = ui::CoinSprite()](engine::GameObject& root) {
    engine::EnsureRectTransform(&root)->SetSizeDelta(screens::kCoinSize);
    root.SetLayer(engine::kUILayer);
    auto* image = root.AddComponent<engine::Image>();
    image->SetSprite(coin);
    // A coin in flight can pass over the buttons, and it must not take a tap meant for them.
    image->raycastTarget = false;
  });
}

}  // namespace content
