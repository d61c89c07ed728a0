#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh/primitives.h"
#include "engine/ui/ui_objects.h"
#include "game/frontend/skins/ui_skin_shop_menu.h"
#include "game/services/ads_manager.h"
#include "game/services/data_log_manager.h"
#include "tests/harness/test_world.h"

namespace game {
namespace {

// The cash ad has always loaded; shows are counted.
class LoadedAds : public AdsManager {
 public:
  int shows = 0;
  bool IsRewardedLoaded(RewardedSlot) const override { return true; }

 protected:
  // Counts the show and reports no reward, so a test has to call RewardEarned itself to finish an
  // ad.
  void ShowRewarded(RewardedSlot) override { ++shows; }
};

// Notes each item-flow record as "type value id"; runs `atMoneyRecord` on each money-flow record,
// which the wallet sends just before it saves.
class ItemLog : public DataLogManager {
 public:
  std::vector<std::string> records;
  std::function<void()> atMoneyRecord;
  // Has no waits, so once the coroutine runs it notes the record and ends in the same run.
  Coroutine SendOndrelItemFlowLog(const std::string& type, const std::string& value, const std::string& id) override {
    records.push_back(type + " " + value + " " + id);
    co_return;
  }
  void SendOndrelMoneyFlowLog(const std::string&, const std::string&, const std::string&, const std::string&,
                              const std::string&, const std::string&) override {
    // Calling an empty std::function throws, and most tests set no hook.
    if (atMoneyRecord) atMoneyRecord();
  }

 protected:
  // Overridden as empty so that DataLogManager's own Start doesn't run in these tests.
  void Start() override {}
};

struct Item {
  const char* id;
  EquipmentType type;
  ItemRarity rarity;
  int price;
  bool isDefault;
};

// Hats: three Bronze (the first dearer than the rest), one Silver; one body and one vehicle.
const Item kItems[] = {
    {"cap", EquipmentType::Hat, ItemRarity::Bronze, 3000, true},
    {"beanie", EquipmentType::Hat, ItemRarity::Bronze, 2000, false},
    {"beret", EquipmentType::Hat, ItemRarity::Bronze, 2000, false},
    {"hair", EquipmentType::Hat, ItemRarity::Silver, 6000, false},
    {"shirt", EquipmentType::Body, ItemRarity::Bronze, 2000, true},
    {"car01", EquipmentType::Vehicle, ItemRarity::Bronze, 2000, true},
    {"van01", EquipmentType::Vehicle, ItemRarity::Silver, 6000, false},
};

class SkinShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cell carries what the shop and the tests reach through UISkinButton: a button on the
    // root and a child veil that is active while the item is locked.
    tw->templates().Register("Cell", [](GameObject& root) {
      EnsureRectTransform(&root);
      auto* cell = root.AddComponent<UISkinButton>();
      cell->button = root.AddComponent<Button>();
      cell->lockFade = GameObject::Create("Veil", root.transform());
    });
    // The child is there for the layer check, which must reach below the model's root.
    tw->templates().Register("Model", [](GameObject& root) { GameObject::Create("Wheel", root.transform()); });
    tw->assets().Register("Money", [] {
      auto m = std::make_unique<MoneyDisplayData>();
      m->cashPrefKey = "cash";
      m->coinPrefKey = "coin";
      return m;
    });
    tw->assets().Register("Record", [] { return std::make_unique<DeliveryDataTransferObj>(); });
    for (const Item& item : kItems) {
      // The item is captured by value, but `this` is needed for the template lookup, so the
      // factory may run only while the fixture is alive.
      tw->assets().Register(item.id, [item, this] {
        auto e = std::make_unique<PlayerEquipment>();
        e->itemID = item.id;
        e->type = item.type;
        e->rarity = item.rarity;
        e->buyPrice = item.price;
        e->isDefault = item.isDefault;
        // A material of its own for each item lets a test tell from the renderer which item is
        // being worn.
        e->skinMaterial = std::make_shared<Material>(std::string(item.id) + "_mat");
        e->pfVehicleModel = tw->templates().Find("Model");
        return e;
      });
    }
    money = tw->assets().Load<MoneyDisplayData>("Money");
    record = tw->assets().Load<DeliveryDataTransferObj>("Record");
    ads = GameObject::Create("Ads")->AddComponent<LoadedAds>();
    log = GameObject::Create("Log")->AddComponent<ItemLog>();
  }

  // The shop as a scene builds it: inactive while wired, then woken.
  UISkinShopMenu* Open(int minButtons = 10) {
    GameObject* go = CreateUIObject("SkinShop");
    go->SetActive(false);
    shop = go->AddComponent<UISkinShopMenu>();
    shop->headPrefKey = "EquippedHead";
    shop->bodyPrefKey = "EquippedBody";
    shop->vehiclePrefKey = "EquippedVehicle";
    for (const Item& item : kItems) shop->playerEquipmentData.emplace_back(tw->assets().Load<PlayerEquipment>(item.id));
    // The fraction shows how the reward is turned into whole cash: 150.9 pays 150.
    shop->adWatchReward = 150.9f;
    shop->deliveryData = record;
    shop->moneyDisplayData = money;
    shop->pfStoreButton = tw->templates().Find("Cell");
    shop->minButtonPerPage = minButtons;
    // Makes nine grids, one for each pair of kind and rarity. The casts rely on both enums running
    // from 0 to 2; the tests use the same numbers, with 0 for hats and 2 for vehicles.
    for (int kind = 0; kind < 3; ++kind) {
      for (int rarity = 0; rarity < 3; ++rarity) {
        GameObject* grid = CreateUIObject("Grid" + std::to_string(kind) + std::to_string(rarity), go->transform());
        shop->skinStoreContainers.push_back({static_cast<EquipmentType>(kind), static_cast<ItemRarity>(rarity), grid->transform(), Color::white()});
      }
    }
    GameObject* turntable = GameObject::Create("CharacterTurntable");
    // The turntable is the parent that turns, and the character below it is what gets shown or
    // hidden, so the two can be checked apart.
    shop->characterRotatePoint = turntable->transform();
    shop->character = GameObject::Create("Character", turntable->transform());
    shop->characterHead = GameObject::Create("Head", shop->character->transform())->AddComponent<SkinnedMeshRenderer>();
    shop->characterBody = GameObject::Create("Body", shop->character->transform())->AddComponent<SkinnedMeshRenderer>();
    GameObject* vehicleTurntable = GameObject::Create("VehicleTurntable");
    shop->vehicleRotatePoint = vehicleTurntable->transform();
    shop->vehicle = GameObject::Create("Vehicle", vehicleTurntable->transform());
    // The vehicle holder gets a layer of its own so that a test can see it passed on to the
    // spawned model.
    shop->vehicle->SetLayer(21);
    // Waking happens after the wiring, and it does the loading at once: tests read the equipped
    // items straight after Open, without a step.
    go->SetActive(true);
    return shop;
  }
  PlayerEquipment* ItemOf(const std::string& id) { return shop->Find(id); }
  // Counts blank cells along with items. The -1 for a missing grid can't be mistaken for an empty
  // grid's 0.
  int CellsIn(int kind, int rarity) {
    for (const SkinStoreContainer& c : shop->skinStoreContainers) {
      if (static_cast<int>(c.equipmentType) == kind && static_cast<int>(c.itemRarity) == rarity) return c.container->childCount();
    }
    return -1;
  }
  // Returns the first equipped item of the kind, or an empty string when none is equipped.
  std::string Equipped(EquipmentType type) {
    for (const Ref<PlayerEquipment>& item : shop->playerEquipmentData) {
      if (item->type == type && item->isEquipped) return item->itemID;
    }
    return "";
  }
  // Gives nullptr for an id without a button. The tests use the result unchecked, so ask only for
  // catalogue ids.
  UISkinButton* CellOf(const std::string& id) {
    for (const Ref<UISkinButton>& b : shop->uiSkinButtons) {
      if (b->buttonId() == id) return b.get();
    }
    return nullptr;
  }

  engine::testing::TestWorld tw;
  MoneyDisplayData* money = nullptr;
  DeliveryDataTransferObj* record = nullptr;
  LoadedAds* ads = nullptr;
  ItemLog* log = nullptr;
  // Open overwrites this without destroying the earlier shop, so a test that opens twice looks at
  // the newer one.
  UISkinShopMenu* shop = nullptr;
};

TEST_F(SkinShopTest, EveryGridHasAtLeastTheMinimumOfCellsAndOnlyItemsGetAButton) {
  Open();
  EXPECT_EQ(CellsIn(0, 0), 10);  // 3 hats, 7 empty cells
  EXPECT_EQ(CellsIn(0, 2), 10);  // no Gem hat at all
  // Nine grids of ten cells make 90 cells, yet only the seven items have a button in the list.
  EXPECT_EQ(shop->uiSkinButtons.size(), std::size(kItems));
  Open(2);
  EXPECT_EQ(CellsIn(0, 0), 3);  // more items than the minimum
}

TEST_F(SkinShopTest, TheStoredChoiceLoadsWhenOwnedAndFallsBackToTheDefaultOtherwise) {
  struct Case {
    const char* what;
    const char* stored;  // nullptr: no key
    int owned;           // "beanie" stored as owned
    const char* equipped;
  };
  // A stored id counts only if it is in the catalogue, is owned and is of the right kind;
  // otherwise the default "cap" is worn. The van is marked as owned, so its kind alone rules it
  // out.
  const Case cases[] = {
      {"no key", nullptr, 0, "cap"},
      {"owned item", "beanie", 1, "beanie"},
      {"no such item", "crown", 0, "cap"},
      {"locked item", "beanie", 0, "cap"},
      {"an item of another kind", "van01", 1, "cap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before has stored its own choice, which would otherwise be loaded here.
    Prefs::DeleteAll();
    // A stale id, so the check below proves that opening the shop rewrites the delivery record.
    record->playerHeadID = "old";
    if (c.stored) Prefs::SetString("EquippedHead", c.stored);
    Prefs::SetInt("beanie", c.owned);
    Prefs::SetInt("van01", c.owned);
    Open();
    EXPECT_EQ(Equipped(EquipmentType::Hat), c.equipped);
    EXPECT_EQ(record->playerHeadID, c.equipped);
    // The fallback is also written back: a stored "crown" reads "cap" after opening.
    EXPECT_EQ(Prefs::GetString("EquippedHead"), c.equipped);
    EXPECT_EQ(ItemOf(c.equipped)->skinMaterial, shop->characterHead->sharedMaterial());
  }
}

TEST_F(SkinShopTest, ALockedCellDoesNothingAndAnOwnedOneEquipsAndSavesAtOnce) {
  Open();
  CellOf("beanie")->skinButton()->onClick.Invoke();
  EXPECT_EQ(Equipped(EquipmentType::Hat), "cap");
  EXPECT_TRUE(CellOf("beanie")->lockFade->activeSelf());
  // Only the item's flag changes and the cell isn't refreshed, so the tap must look at the item
  // itself for ownership.
  ItemOf("beanie")->isUnlocked = true;
  CellOf("beanie")->skinButton()->onClick.Invoke();
  EXPECT_EQ(Equipped(EquipmentType::Hat), "beanie");
  EXPECT_EQ(record->playerHeadID, "beanie");
  // The kill comes straight after the tap, with no step between, so the choice survives only if
  // the tap itself saved it.
  tw.SimulateKill();
  EXPECT_EQ(Prefs::GetString("EquippedHead"), "beanie");
  // Gives the scale animation time to finish: the equipped cell rests at 1.05 and the one it
  // replaced goes back to 1.
  tw.Step(40);
  EXPECT_NEAR(CellOf("beanie")->transform()->localScale().x, 1.05f, 1e-4);
  EXPECT_NEAR(CellOf("cap")->transform()->localScale().x, 1.0f, 1e-4);
}

TEST_F(SkinShopTest, ARandomBronzeChecksAndChargesTheFirstBronzePrice) {
  struct Case {
    int cash;
    int left;
    bool bought;
  };
  // The first Bronze hat costs 3000, the locked ones 2000: 2500 buys nothing.
  for (const Case& c : {Case{2500, 2500, false}, Case{3000, 0, true}, Case{7000, 4000, true}}) {
    SCOPED_TRACE(c.cash);
    // Forgets the hats bought in the case before, so each round begins with only the default hat
    // owned.
    Prefs::DeleteAll();
    Open();
    // Set after Open, straight in the wallet, so the purchase must check this live value and not
    // the stored one.
    money->cash = c.cash;
    log->records.clear();
    shop->UnlockRandomBronze(0);
    // With 7000 cash the charge is 3000, the first Bronze price, and 4000 is left, although the
    // hat won has a price of 2000.
    EXPECT_EQ(money->cash, c.left);
    const std::string hat = Equipped(EquipmentType::Hat);
    EXPECT_EQ(hat != "cap", c.bought);
    if (!c.bought) continue;
    // The pick is random between the two locked hats, so either one is right.
    EXPECT_TRUE(hat == "beanie" || hat == "beret");
    EXPECT_TRUE(ItemOf(hat)->isUnlocked);
    EXPECT_FALSE(CellOf(hat)->lockFade->activeSelf());
    tw.SimulateKill();  // the wallet's save took the item and the choice along
    EXPECT_EQ(Prefs::GetInt(hat), 1);
    EXPECT_EQ(Prefs::GetInt("cash"), c.left);
    // The record carries the item's own price, not the charge.
    EXPECT_EQ(log->records, std::vector<std::string>{"cash 2000 " + hat});
  }
}

TEST_F(SkinShopTest, AKillDuringARandomBuyKeepsNeitherTheItemNorTheChargeAlone) {
  // Stored and saved first, so a kill before the wallet's save has 7000 to fall back to.
  Prefs::SetInt("cash", 7000);
  Prefs::Save();
  Open();
  money->cash = 7000;
  // Both start at values the checks reject, so the test also fails if the hook never runs.
  int storedCash = -1;
  bool storedItem = true;
  // Runs inside the purchase, after the charge has begun but before the wallet saves. Had the shop
  // saved the item on its own first, the store would now hold a hat that was never paid for.
  log->atMoneyRecord = [&] {
    tw.SimulateKill();  // whatever was saved before the wallet's own save
    storedCash = Prefs::GetInt("cash");
    storedItem = Prefs::GetInt("beanie") == 1 || Prefs::GetInt("beret") == 1;
  };
  shop->UnlockRandomBronze(0);
  EXPECT_EQ(storedCash, 7000);
  EXPECT_FALSE(storedItem);
}

TEST_F(SkinShopTest, EachActionSavesOnce) {
  struct Case {
    const char* what;
    std::function<void()> act;
    int writes;
  };
  // The rows run in order on one shop, each starting from what the last one left. The first
  // opening falls back to a default for three kinds and still writes once; the second finds its
  // choices stored and writes nothing.
  const Case cases[] = {
      {"opening with nothing stored", [this] { Open(); }, 1},
      {"opening again", [this] { Open(); }, 0},
      {"an equip tap", [this] { CellOf("beanie")->skinButton()->onClick.Invoke(); }, 1},
      {"the free unlock", [this] { shop->UnlockEquipment(std::string("hair")); }, 1},
      {"a bought unlock", [this] { shop->UnlockEquipment(ItemOf("van01")); }, 1},
      {"a random buy", [this] { shop->UnlockRandomBronze(0); }, 1},
  };
  // With the beanie owned, the beret is the only locked Bronze hat, so the random buy at the end
  // has a known result.
  Prefs::SetInt("beanie", 1);
  money->cash = 9000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = tw->prefs().writes();
    c.act();
    EXPECT_EQ(tw->prefs().writes() - before, c.writes);
  }
  EXPECT_EQ(Equipped(EquipmentType::Hat), "beret");
  EXPECT_EQ(Equipped(EquipmentType::Vehicle), "van01");
  // Only the random buy charges: 9000 - 3000 = 6000. UnlockEquipment takes no cash for the van, so
  // a caller that sells an item has to charge for it separately.
  EXPECT_EQ(money->cash, 6000);
}

TEST_F(SkinShopTest, ASilverWithExactlyItsPriceLeavesNoCash) {
  Open();
  money->cash = 6000;
  // Kind 2 is the vehicles, and van01 is the only Silver one. Its price of 6000 equals the cash,
  // which is enough.
  shop->UnlockRandomSilver(2);
  EXPECT_EQ(money->cash, 0);
  EXPECT_EQ(Equipped(EquipmentType::Vehicle), "van01");
  EXPECT_EQ(record->vehicleID, "van01");
  // Just one child: the default car's model must be gone as soon as the van's is in place, without
  // waiting for a step.
  ASSERT_EQ(shop->vehicle->transform()->childCount(), 1);
  Transform* model = shop->vehicle->transform()->GetChild(0);
  EXPECT_EQ(model->gameObject()->layer(), 21);
  EXPECT_EQ(model->GetChild(0)->gameObject()->layer(), 21);
}

TEST_F(SkinShopTest, WithEveryItemOfARarityOwnedNothingIsCharged) {
  // The cap is owned by default, so these two complete the Bronze hats.
  Prefs::SetInt("beanie", 1);
  Prefs::SetInt("beret", 1);
  Open();
  money->cash = 9000;
  shop->UnlockRandomBronze(0);
  shop->UnlockRandomGem(0);  // no Gem hat at all
  shop->UnlockRandomBronze(7);  // no such kind
  EXPECT_EQ(money->cash, 9000);
  EXPECT_TRUE(log->records.empty());
}

TEST_F(SkinShopTest, TheFreeUnlockChargesNothingLogsNothingAndIsSaved) {
  Open();
  // The hair has a price of 6000, so 100 cash shows that the free unlock doesn't check the
  // balance.
  money->cash = 100;
  shop->UnlockEquipment(std::string("hair"));
  shop->UnlockEquipment(std::string("crown"));  // not in the catalogue: nothing
  tw.SimulateKill();
  EXPECT_EQ(money->cash, 100);
  EXPECT_TRUE(log->records.empty());
  EXPECT_EQ(Prefs::GetInt("hair"), 1);
  EXPECT_EQ(Prefs::GetString("EquippedHead"), "hair");
}

TEST_F(SkinShopTest, TheAdPaysItsTruncatedRewardOnceUnderADoubleTap) {
  Open();
  money->cash = 0;
  shop->WatchAd();
  // Both taps show an ad and both rewards come in below, but only one is paid: cash ends at 150,
  // not 300, with no reward left pending.
  shop->WatchAd();
  EXPECT_EQ(ads->shows, 2);
  ads->RewardEarned(RewardedSlot::SkinGame_Cash_RewardedAd);
  ads->RewardEarned(RewardedSlot::SkinGame_Cash_RewardedAd);
  EXPECT_EQ(money->cash, 150);
  EXPECT_EQ(ads->PendingRewardCount(), 0);
}

TEST_F(SkinShopTest, TheVehiclePreviewResetsOnlyTheDriverTurntable) {
  Open();
  // Differs from the turntable's starting angle, so a reset to 10 can't be confused with one that
  // never turned.
  shop->defaultRotation = {0, 10, 0};
  tw.Step(30);  // the driver turns
  EXPECT_TRUE(shop->character->activeSelf());
  EXPECT_FALSE(shop->vehicle->activeSelf());
  shop->SetPreviewEquip(2);
  EXPECT_NEAR(shop->characterRotatePoint->eulerAngles().y, 10, 1e-3);
  tw.Step(30);
  const float turned = shop->vehicleRotatePoint->eulerAngles().y;
  // The vehicle turntable starts at 0 and turns half a degree a step: 30 steps make 15 degrees.
  EXPECT_NEAR(turned, 30 * 0.5f, 0.05f);
  // Choosing the vehicle again leaves its turntable where it was; the driver's one stays at 10
  // because it stopped turning when the preview changed.
  shop->SetPreviewEquip(2);
  EXPECT_NEAR(shop->vehicleRotatePoint->eulerAngles().y, turned, 1e-3);
  EXPECT_NEAR(shop->characterRotatePoint->eulerAngles().y, 10, 1e-3);
  tw.Step(1);
  EXPECT_FALSE(shop->character->activeSelf());
  EXPECT_TRUE(shop->vehicle->activeSelf());
}

TEST_F(SkinShopTest, DisablingTheScreenStoresEveryEquippedId) {
  Open();
  // Wipes what opening stored, so the ids read below can only come from closing the screen.
  Prefs::DeleteAll();
  shop->CloseMenu();
  tw.SimulateKill();
  EXPECT_EQ(Prefs::GetString("EquippedHead"), "cap");
  EXPECT_EQ(Prefs::GetString("EquippedBody"), "shirt");
  EXPECT_EQ(Prefs::GetString("EquippedVehicle"), "car01");
}

}  // namespace
}  // namespace game
