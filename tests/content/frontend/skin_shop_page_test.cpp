/*
 * Checks the skin shop from its data to the level where the skins are worn. The catalogue tests
 * load the items, compare prices and defaults, and break one thing at a time to see the load check
 * name it. The run tests start the game and mostly tap the centres of real objects, so layout,
 * input and views are tested together, then read the result from views, preferences and the
 * spawned player. Preferences go in before StartGame, and `shop` has to be set before CellOf is
 * used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "content/assets/data_assets.h"
#include "content/content.h"
#include "content/frontend/skin_catalogue.h"
#include "content/templates/manager_templates.h"
#include "engine/render/camera/camera.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/delivery/vehicle/delivery_player_skin_changer.h"
#include "game/delivery/vehicle/vehicles_manager.h"
#include "game/frontend/menu/ui_main_menu.h"
#include "game/frontend/skins/skin_store_tutorial_ui.h"
#include "game/frontend/skins/ui_skin_shop_menu.h"
#include "game/frontend/tabs/tab_group.h"
#include "game/frontend/views/view_manager.h"
#include "game/shared/delivery_data_transfer_obj.h"
#include "sdk/services.h"
#include "tests/harness/test_world.h"

namespace content::frontend {
namespace {

using namespace game;

// Runs before StartGame in all the tests here, and once more for each extra world that a test
// creates.
void Configure(engine::World& world) {
  RegisterContent(world);
  sdk::ServiceSettings services;
  services.games.userName = "Player";
  sdk::Services::Of(world).Configure(services);
}

TEST(SkinCatalogueTest, EveryRarityPriceIsTheSameAndEachKindHasOneDefault) {
  engine::testing::TestWorld tw;
  Configure(tw.world());
  const auto items = LoadSkinCatalogue();
  ASSERT_EQ(items.size(), std::size(kSkinCatalogue));
  for (const auto& item : items) {
    // Rarity alone decides the price; the kind of item plays no part in it.
    EXPECT_EQ(item->buyPrice, kRarityPrice[static_cast<int>(item->rarity)]) << item->itemID;
    EXPECT_NE(item->itemIcon, nullptr) << item->itemID;
  }
  // The cap is the hat worn by default, while the free hat must not be a default, or there would
  // be nothing to give away.
  EXPECT_TRUE(engine::Assets::Load<PlayerEquipment>(SkinAssetName("cap"))->isDefault);
  EXPECT_FALSE(engine::Assets::Load<PlayerEquipment>(SkinAssetName(kFreeHatID))->isDefault);
}

TEST(SkinCatalogueTest, TheLoadCheckNamesWhatDoesNotHoldTogether) {
  struct Case {
    const char* what;
    // Spoils one detail of a valid catalogue or of its grids, in place.
    std::function<void(std::vector<engine::Ref<PlayerEquipment>>&, std::vector<SkinStoreContainer>&)> breakIt;
    // A piece of the error text that must name the culprit, so an error about something else does
    // not pass.
    const char* named;
  };
  // The indices rely on the catalogue's order: item 1 is a Bronze hat that is not the default, and
  // item 3 is the default body. Reordering the catalogue means choosing them anew.
  const Case cases[] = {
      {"an id the level cannot wear", [](auto& items, auto&) { items[1]->itemID = "crown"; }, "'crown'"},
      {"two default hats", [](auto& items, auto&) { items[1]->isDefault = true; }, "Hat has 2 default"},
      {"no default body", [](auto& items, auto&) { items[3]->isDefault = false; }, "Body has 0 default"},
      {"unequal Bronze hats", [](auto& items, auto&) { items[1]->buyPrice = 2500; }, "differs from 2000"},
      {"a free item", [](auto& items, auto&) { items[2]->buyPrice = 0; }, "not positive"},
      {"a grid missing", [](auto&, auto& grids) { grids.pop_back(); }, "Vehicle Gem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, because the case before it has changed its loaded items.
    engine::testing::TestWorld tw;
    Configure(tw.world());
    auto items = LoadSkinCatalogue();
    std::vector<SkinStoreContainer> grids;
    engine::GameObject* holder = engine::GameObject::Create("Grids");
    // Three kinds by three rarities make 9 grids. The last one added is Vehicle Gem, which is why
    // the case that drops the last grid expects that name.
    for (int kind = 0; kind < 3; ++kind) {
      for (int rarity = 0; rarity < 3; ++rarity) {
        grids.push_back({static_cast<EquipmentType>(kind), static_cast<ItemRarity>(rarity), holder->transform(), {}});
      }
    }
    const auto* record = engine::Assets::Load<DeliveryDataTransferObj>(kDeliveryData);
    // The untouched data must pass first, so that the error below can only come from the change.
    EXPECT_NO_THROW(CheckSkinCatalogue(items, *record, grids));
    c.breakIt(items, grids);
    try {
      CheckSkinCatalogue(items, *record, grids);
      // Reached only when nothing was thrown. It records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
  }
}

// The game from its first screen, driven by taps on the default 1080x1920 headless screen.
class SkinShopRunTest : public ::testing::Test {
 protected:
  void SetUp() override { Configure(tw.world()); }
  // Corners 0 and 2 lie opposite each other, so their mean is the centre. The tap is set for the
  // next frame, so `settle` must be at least 1 for it to arrive; the default of 40 also lets
  // slides and popups finish. Callers pass 1 when they go on to wait for a scene themselves.
  void Tap(const engine::GameObject* target, int settle = 40) {
    ASSERT_NE(target, nullptr);
    engine::Vector3 corners[4];
    target->GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    tw.input().Tap(engine::Time::frameCount() + 1, centre);
    tw.Step(settle);
  }
  engine::GameObject* Named(const char* name) { return engine::GameObject::Find(name); }
  // Looks the cell up by item id, as cells have no fixed object name here. An unknown id gives
  // null, which Tap reports as a failure.
  engine::GameObject* CellOf(const std::string& id) {
    for (const auto& cell : shop->uiSkinButtons) {
      if (cell->buttonId() == id) return cell->buttonBG->gameObject();
    }
    return nullptr;
  }
  std::string Active() { return engine::Scenes::GetActiveScene()->name(); }

  engine::testing::TestWorld tw;
  UISkinShopMenu* shop = nullptr;
};

TEST_F(SkinShopRunTest, BoughtAndEquippedSkinsAreWornInTheNextLevel) {
  engine::Prefs::SetInt(kCashPrefKey, 8000);
  // A value of 1 under the item's id marks it as owned, so the jacket can be put on without
  // paying.
  engine::Prefs::SetInt("jacket", 1);  // won in an earlier run
  StartGame(tw.world(), GameStart{});
  tw.Step(200);  // the story, until its skip button has slid in
  ASSERT_EQ(Active(), "Loading");
  Tap(Named("Skip"), 1);
  ASSERT_TRUE(tw.RunUntil([&] { return Active() == "MainMenu"; }, 900));
  tw.Step(60);
  shop = ViewManager::GetView<UISkinShopMenu>();
  ASSERT_NE(shop, nullptr);
  Tap(engine::GameObject::FindObjectOfType<UIMainMenu>()->buttonSkinStore->gameObject());
  EXPECT_NEAR(shop->GetComponent<engine::RectTransform>()->anchoredPosition().x, 0, 1e-3);

  Tap(Named("HatBronzeBuy"));  // the helmet is the one locked Bronze hat
  Tap(Named("BodyTab"));
  // The page of the tab left behind must no longer be found by name.
  EXPECT_TRUE(Named("BodyPage") != nullptr && Named("HatPage") == nullptr);
  Tap(CellOf("jacket"));
  Tap(Named("VehicleTab"));
  Tap(Named("VehicleSilverBuy"));  // the van
  // The helmet and the van together use up exactly the 8000 set at the start. Anything left over,
  // or a charge for the jacket, would show here.
  EXPECT_EQ(engine::Assets::Load<MoneyDisplayData>(kMoneyData)->cash, 0);
  Tap(shop->buttonBack->gameObject());
  EXPECT_NEAR(shop->GetComponent<engine::RectTransform>()->anchoredPosition().x, View::kSlideDistance, 1e-3);

  Tap(Named("Play"), 1);
  // Tests the manager before its player, since neither exists until the level has loaded.
  ASSERT_TRUE(tw.RunUntil([] { return VehiclesManager::Instance() && VehiclesManager::Instance()->spawnedPlayer; }, 900));
  tw.Step(5);
  const VehiclesManager* spawned = VehiclesManager::Instance();
  EXPECT_EQ(spawned->spawnedVehicle->vehicleID, "van01");
  // The skins are read from the spawned player, not from the shop, which shows that the choice
  // crossed the scene change.
  auto* skins = spawned->spawnedPlayer->GetComponent<DeliveryPlayerSkinChanger>();
  ASSERT_NE(skins, nullptr);
  EXPECT_EQ(skins->headSkinID, "helmet");
  EXPECT_EQ(skins->bodySkinID, "jacket");
  tw.SimulateKill();  // a restart keeps them
  EXPECT_EQ(engine::Prefs::GetString(kEquippedHeadKey), "helmet");
  EXPECT_EQ(engine::Prefs::GetString(kEquippedBodyKey), "jacket");
  EXPECT_EQ(engine::Prefs::GetString(kEquippedVehicleKey), "van01");
}

// The camera is checked before the shop opens, while it is open and after it has closed, with 40
// frames for each slide.
TEST_F(SkinShopRunTest, ThePreviewCameraRunsOnlyWhileTheShopIsOnScreen) {
  engine::Prefs::SetInt(kHighestLevelPrefKey, 1);
  StartGame(tw.world(), GameStart{0, "MainMenu"});
  tw.Step(60);
  shop = ViewManager::GetView<UISkinShopMenu>();
  auto* preview = Named("PreviewCamera");
  ASSERT_NE(preview, nullptr);
  auto* camera = preview->GetComponent<engine::Camera>();
  EXPECT_FALSE(camera->enabled());
  ViewManager::Show<UISkinShopMenu>();
  tw.Step(40);
  ASSERT_TRUE(camera->enabled());
  // The preview has to come after the menu camera and show just its own layer, or menu objects
  // would appear in the window or cover it.
  EXPECT_GT(camera->depth(), Named("MenuCamera")->GetComponent<engine::Camera>()->depth());
  EXPECT_EQ(camera->cullingMask().value, engine::LayerMask::Of({kSkinPreviewLayer}).value);
  const engine::Rect r = camera->rect();
  EXPECT_GT(r.y, 0.5f);  // the window in the upper half
  EXPECT_LT(r.width, 1.0f);
  ViewManager::HideSkinShop();
  tw.Step(40);
  EXPECT_FALSE(camera->enabled());
}

TEST_F(SkinShopRunTest, TheHintShowsFromLevelTwoUntilTheFreeHatIsTaken) {
  struct Case {
    int highest;
    int done;
    bool shown;
  };
  // Level 1 is too early for the hint, level 2 with the tutorial done no longer needs it, and
  // level 2 with it undone shows it.
  for (const Case c : {Case{1, 0, false}, Case{2, 1, false}, Case{2, 0, true}}) {
    // Puts both values in one number: level 2 with the tutorial done is traced as 21.
    SCOPED_TRACE(c.highest * 10 + c.done);
    engine::testing::TestWorld world;
    Configure(world.world());
    engine::Prefs::SetInt(kHighestLevelPrefKey, c.highest);
    engine::Prefs::SetInt("SkinStoreTutorial", c.done);
    StartGame(world.world(), GameStart{0, "MainMenu"});
    world.Step(3);
    engine::GameObject* hint = engine::GameObject::Find("SkinShopOpenTutorial");
    EXPECT_EQ(hint != nullptr, c.shown);
    // Where no hint is expected there is no bounce to measure.
    if (!hint) continue;
    auto* focus = hint->transform()->GetChild(0)->GetComponent<engine::RectTransform>();
    float low = focus->anchoredPosition().y, high = low;
    for (int frame = 0; frame < 40; ++frame) {  // bounces of 0.25 s each way
      world.Step();
      low = std::min(low, focus->anchoredPosition().y);
      high = std::max(high, focus->anchoredPosition().y);
    }
    // Positions are sampled once a frame and can miss the exact turning points, hence the
    // tolerance of 2 on a travel of 100.
    EXPECT_NEAR(high - low, 100, 2);
  }
}

TEST_F(SkinShopRunTest, FromLevelTwoTheHintLeadsToTheFreeHatOnce) {
  engine::Prefs::SetInt(kHighestLevelPrefKey, 2);
  StartGame(tw.world(), GameStart{0, "MainMenu"});
  tw.Step(60);
  shop = ViewManager::GetView<UISkinShopMenu>();
  ASSERT_NE(Named("SkinShopOpenTutorial"), nullptr);
  Tap(engine::GameObject::FindObjectOfType<UIMainMenu>()->buttonSkinStore->gameObject());
  // Opening the shop must take the first hint away, and the free hat's button leads on from there.
  EXPECT_EQ(Named("SkinShopOpenTutorial"), nullptr);
  Tap(Named("GetFreeHat"));
  auto* popup = Named("PopupUnlock")->GetComponent<engine::RectTransform>();
  EXPECT_NEAR(popup->anchoredPosition().y, 0, 1e-3);
  EXPECT_EQ(engine::Prefs::GetString(kEquippedHeadKey), "helmet");
  // The finished tutorial and the owned hat must both be stored by now, or the hint would come
  // back and offer the hat again. The scene goes on running after the kill, so the popup can still
  // be closed below.
  tw.SimulateKill();
  EXPECT_EQ(engine::Prefs::GetInt("SkinStoreTutorial"), 1);
  EXPECT_EQ(engine::Prefs::GetInt(kFreeHatID), 1);
  Tap(Named("Close"));
  EXPECT_NEAR(popup->anchoredPosition().y, SkinStoreTutorialUI::kHiddenY, 1e-3);
}

TEST_F(SkinShopRunTest, TheHatTabOpensSelectedAndTheFocusBarFollowsTheChosenTab) {
  engine::Prefs::SetInt(kHighestLevelPrefKey, 1);
  StartGame(tw.world(), GameStart{0, "MainMenu"});
  tw.Step(60);
  auto* group = Named("Tabs")->GetComponent<TabGroup>();
  // These helpers look the objects up at every call, so the same check can be repeated after the
  // tab has changed.
  auto look = [&](const char* tab) { return Named(tab)->GetComponent<engine::Image>()->color(); };
  auto scale = [&](const char* tab) { return Named(tab)->transform()->localScale().x; };
  auto focus = [&] { return group->tabFocus->anchoredPosition(); };
  auto under = [&](const char* tab) { return Named(tab)->GetComponent<engine::RectTransform>()->anchoredPosition(); };
  // Checked before the shop is ever shown: the first tab has to be selected by the start of the
  // scene, not by a tap.
  EXPECT_EQ(group->selectedTab.get(), Named("HatTab")->GetComponent<TabButton>());
  EXPECT_TRUE(look("HatTab") == group->tabActive);
  EXPECT_TRUE(look("BodyTab") == group->tabIdle);
  EXPECT_NEAR(scale("HatTab"), group->scaleFocusValue, 1e-3);
  // The bar must sit exactly on a marker object of its own, not on the tab's position.
  EXPECT_EQ(focus(), under("HatFocusAt"));

  // The shop has to be on screen before its tabs can be tapped.
  ViewManager::Show<UISkinShopMenu>();
  tw.Step(40);
  Tap(Named("BodyTab"));
  EXPECT_EQ(group->selectedTab.get(), Named("BodyTab")->GetComponent<TabButton>());
  // The tab left behind must lose both its colour and its larger scale, so that two tabs never
  // look chosen together.
  EXPECT_TRUE(look("HatTab") == group->tabIdle);
  EXPECT_NEAR(scale("HatTab"), 1, 1e-3);
  EXPECT_NEAR(scale("BodyTab"), group->scaleFocusValue, 1e-3);
  EXPECT_EQ(focus(), under("BodyFocusAt"));
  EXPECT_LT(focus().y, under("BodyTab").y - 50);  // below the tab, not behind it
}

}  // namespace
}  // namespace content::frontend
