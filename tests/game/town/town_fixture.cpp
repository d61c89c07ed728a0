/*
 * Builds the town that the tests play in and gives them helpers to store state, enter, leave, tap
 * and carry prefs over a simulated kill. The constructor registers factories for the assets, the
 * button group and two scenes, and creates the managers that outlive scene changes. The town
 * itself is put together by the "Town" callback when Open loads it, which also fills the fixture's
 * pointers to its objects. So `ids`, `untyped` and stored prefs have to be set before Open, and
 * the pointers into the scene used only after it.
 */
#include "tests/game/town/town_fixture.h"

#include <algorithm>

#include "engine/render/mesh/primitives.h"

namespace game::testing {

using namespace engine;

namespace {

// Template for one building's group of buttons. Each button calls its handler on the group, is
// recorded in the group's field, and starts hidden.
void BuildGroup(GameObject& root) {
  EnsureRectTransform(&root)->SetSizeDelta({100, 100});
  auto* group = root.AddComponent<BuildingInteractionsButton>();
  const struct {
    const char* name;
    // Member pointers let one loop wire the three buttons: `field` is where the button's rect
    // goes, `handler` what a click calls.
    Ref<RectTransform> BuildingInteractionsButton::*field;
    void (BuildingInteractionsButton::*handler)();
  } buttons[] = {{"Unlock", &BuildingInteractionsButton::m_unlockButton, &BuildingInteractionsButton::UnlockBuilding},
                 {"Upgrade", &BuildingInteractionsButton::m_upgradeButton, &BuildingInteractionsButton::UpgradeBuilding},
                 {"Collect", &BuildingInteractionsButton::m_collectButton, &BuildingInteractionsButton::CollectMoney}};
  for (const auto& b : buttons) {
    auto* image = CreateUIObject<Image>(b.name, root.transform());
    image->GetComponent<RectTransform>()->SetSizeDelta({90, 90});
    auto* button = image->gameObject()->AddComponent<Button>();
    // Copied out so that the click handler captures a value; `b` refers to a local array that is
    // gone by the time a click comes.
    const auto handler = b.handler;
    button->onClick.Add([group, handler] { (group->*handler)(); }, group);
    group->*b.field = image->GetComponent<RectTransform>();
    image->gameObject()->SetActive(false);
  }
}

Text* NewLabel(const char* name, Transform* parent) { return CreateUIObject<Text>(name, parent); }

}  // namespace

TownTest::TownTest() {
  tw->assets().Register("Money", [] {
    auto wallet = std::make_unique<MoneyDisplayData>();
    wallet->cashPrefKey = "cash";
    wallet->coinPrefKey = "coin";
    return wallet;
  });
  tw->assets().Register<MyTowerEventsController>("Hub");
  tw->assets().Register(kType, [] {
    auto type = std::make_unique<MyTowerBuildingSO>();
    type->upgradeConditions.clear();
    // Entry i holds the price of reaching level i + 1 and what that level earns: index 0 is the
    // unlock for 3000, index 1 the step to level 2 for 6000 and 10 stars, earning 250.
    const int stars[] = {0, 10, 20, 30}, cash[] = {3000, 6000, 12000, 24000}, earns[] = {100, 250, 500, 1000};
    for (int i = 0; i < 4; ++i) {
      BuildingUpConditions entry;
      entry.starRequire = stars[i];
      entry.cash = cash[i];
      entry.earningPerHours = earns[i];
      // Scale and mesh name both carry the level, so a test can tell which look is applied: level
      // 2 has scale 2 and mesh "Level2".
      entry.buildingScale = Vector3::one() * static_cast<float>(i + 1);
      entry.buildingMesh = std::make_shared<Mesh>("Level" + std::to_string(i + 1));
      type->upgradeConditions.push_back(entry);
    }
    return type;
  });
  tw->templates().Register("Group", BuildGroup);

  GameObject* managers = GameObject::Create("Managers");
  // The managers are created once, here, and so must survive the scene changes that Open and
  // CloseAndForget make.
  Object::DontDestroyOnLoad(managers);
  ads = managers->AddComponent<RecordingAds>();
  log = managers->AddComponent<RecordingLog>();
  flow = managers->AddComponent<LevelController>();
  // MainMenu is the first scene added to the build list below; keep its place and this number in
  // step.
  flow->MainmenuScene = 0;

  tw->scenes().AddToBuildList("MainMenu", [](Scene&) {});
  // Runs again at each load of the town, replacing the pointers from the visit before.
  tw->scenes().AddToBuildList("Town", [this](Scene&) {
    money = Assets::Load<MoneyDisplayData>("Money");
    hub = Assets::Load<MyTowerEventsController>("Hub");
    GameObject* camGO = GameObject::Create("Camera");
    camGO->transform()->SetPositionAndRotation({0, 20, -20}, Quaternion::Euler(45, 0, 0));
    camera = camGO->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(20);

    Canvas* canvas = CreateCanvas("Canvas");
    GameObject* poolGO = CreateUIObject("Pool", canvas->transform());
    pool = poolGO->AddComponent<BuildingInteractionsPool>();
    pool->pooledObject = tw->templates().Find("Group");

    GameObject* hudGO = CreateUIObject("HUD", canvas->transform());
    hud = hudGO->AddComponent<MyTowerHUD>();
    hud->moneyData = money;
    hud->myTowerEventsController = hub;
    hud->buildingCountText = NewLabel("Count", hudGO->transform());
    hud->moneyCountText = NewLabel("Money", hudGO->transform());
    hud->starCountText = NewLabel("Stars", hudGO->transform());

    auto* dim = CreateUIObject<Image>("Dialog", canvas->transform());
    confirm = dim->gameObject()->AddComponent<MyTowerConfirm>();
    confirm->m_myTowerEvent = hub;
    confirm->openPosition = {0, 0};
    confirm->closePosition = {0, -1000};
    confirm->unlockDialog = CreateUIObject("UnlockDialog", dim->transform())->GetComponent<RectTransform>();
    confirm->upgradeDialog = CreateUIObject("UpgradeDialog", dim->transform())->GetComponent<RectTransform>();
    Transform* panel = confirm->unlockDialog.get();
    confirm->starRequire = NewLabel("Stars", panel);
    confirm->unlockRequire = NewLabel("Cash", panel);
    confirm->unlockButtonText = NewLabel("Caption", panel);
    panel = confirm->upgradeDialog.get();
    confirm->employeeRequire = NewLabel("Stars", panel);
    confirm->upgradeRequire = NewLabel("Cash", panel);
    confirm->upgradeButtonText = NewLabel("Caption", panel);
    confirm->nextLevelText = NewLabel("Levels", panel);
    confirm->nextLevelBenifit = NewLabel("Earnings", panel);
    confirm->textAccecpt = Color::green();
    confirm->textDeny = Color::red();
    confirm->accecptButtonText = Color::white();
    confirm->denyButtonText = Color::grey();

    manager = GameObject::Create("BuildingManager")->AddComponent<BuildingManager>();
    manager->m_moneyData = money;
    manager->m_myTowerEventController = hub;
    manager->m_targetCamera = camera;
    manager->m_myTowerConfirm = confirm;
    // The two refer to each other, so this link has to wait until the manager exists.
    confirm->buildingManager = manager;
    float x = -10;
    for (const std::string& id : ids) {
      GameObject* block = Primitives::CreateObject(PrimitiveType::Cube, "Block_" + id);
      block->transform()->SetPosition({x, 0, 0});
      x += 10;
      BuildingMap building;
      building.buildingId = id;
      // An id listed in `untyped` keeps a null table reference but still gets its block and its
      // entry.
      if (std::find(untyped.begin(), untyped.end(), id) == untyped.end()) {
        building.buildingRef = Assets::Load<MyTowerBuildingSO>(kType);
      }
      building.targetBuildingBlock = block;
      manager->m_buildingMaps.push_back(building);
    }
  });
  flow->k_highestLevelPrefKey = "HighestLevel";
  // A fixed UTC start, so that stamps worked out from the clock are the same on each run.
  tw.clock().Set({2030, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc});
}

void TownTest::Open() {
  tw->scenes().LoadScene("Town");
  tw.Step();
}

// Leaves before wiping: leaving the town stores its buildings, which would put keys back after an
// earlier wipe. The wallet's cash in memory is not reset here; SetCash does that.
void TownTest::CloseAndForget() {
  tw->scenes().LoadScene("MainMenu");
  tw.Step();
  Prefs::DeleteAll();
  Prefs::Save();
}

// Writes the values unchecked, so tests can store an unlock of 7 or a level of -4. Without
// `lastCollect` the key is not touched, so an older stamp would remain.
void TownTest::Store(const std::string& id, int unlock, int level, std::optional<std::string> lastCollect) {
  Prefs::SetInt(id + "_unlock", unlock);
  Prefs::SetInt(id + "_level", level);
  if (lastCollect) Prefs::SetString(id + "_lastCollect", *lastCollect);
  Prefs::Save();
}

// Fills levels from the first with up to 3 stars each: 10 stars over 4 levels become 3, 3, 3, 1.
// What does not fit into 3 per level is dropped, so 30 stars need at least 10 levels.
void TownTest::StoreStars(int total, int highestLevel) {
  Prefs::SetInt("HighestLevel", highestLevel);
  for (int level = 1; level <= highestLevel; ++level) {
    const int stars = std::min(3, total);
    Prefs::SetInt(std::to_string(level) + "_stars_", stars);
    total -= stars;
  }
  Prefs::Save();
}

void TownTest::SetCash(int cash) {
  Prefs::SetInt("cash", cash);
  Prefs::Save();
  // The wallet keeps its own copy of the cash, so the pref alone would not change one that is
  // already loaded.
  if (MoneyDisplayData* wallet = Assets::Load<MoneyDisplayData>("Money")) {
    wallet->cash = wallet->beforeCash = cash;
  }
}

// Names the visible buttons in a fixed order with a space between, such as "upgrade collect". An
// empty string means a group with no button showing, "no group" that the pool gave none for the
// id.
std::string TownTest::Shown(const std::string& id) {
  BuildingInteractionsButton* group = pool->GetPooledObject(id);
  if (!group) return "no group";
  std::string shown;
  for (const auto& [name, button] : {std::pair{"unlock", group->m_unlockButton}, std::pair{"upgrade", group->m_upgradeButton},
                                     std::pair{"collect", group->m_collectButton}}) {
    if (button && button->gameObject()->activeSelf()) shown += shown.empty() ? name : std::string(" ") + name;
  }
  return shown;
}

void TownTest::Tap(RectTransform* rect) {
  Vector3 corners[4];
  rect->GetWorldCorners(corners);
  // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (10, 20) and (100,
  // 110) give (55, 65).
  const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  // Queued for the coming frame; the two steps then run it, so the tap has been handled on return.
  tw.input().Tap(Time::frameCount() + 1, centre);
  tw.Step(2);
}

// Copies only the keys that exist, so that one that was missing is still missing after Restore and
// does not come back as 0 or an empty string. A key not listed is lost with the wipe.
SavedPrefs SavedPrefs::Take(const std::vector<std::string>& intKeys, const std::vector<std::string>& stringKeys) {
  SavedPrefs saved;
  for (const std::string& key : intKeys) {
    if (Prefs::HasKey(key)) saved.ints[key] = Prefs::GetInt(key);
  }
  for (const std::string& key : stringKeys) {
    if (Prefs::HasKey(key)) saved.strings[key] = Prefs::GetString(key);
  }
  return saved;
}

// Adds to the prefs without clearing them, so call it after they have been wiped. The save makes
// the values last through a further kill.
void SavedPrefs::Restore() const {
  for (const auto& [key, value] : ints) Prefs::SetInt(key, value);
  for (const auto& [key, value] : strings) Prefs::SetString(key, value);
  Prefs::Save();
}

}  // namespace game::testing
