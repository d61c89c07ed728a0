#include "content/frontend/skin_shop_page.h"

#include <stdexcept>
#include <string>

#include "content/assets/data_assets.h"
#include "content/frontend/menu_camera.h"
#include "content/frontend/skin_catalogue.h"
#include "content/templates/vehicle_looks.h"
#include "content/ui/picture.h"
#include "content/ui/screen_builders.h"
#include "engine/core/assets/resources.h"
#include "engine/extras/viewport/rect_viewport.h"
#include "engine/render/camera/camera.h"
#include "engine/render/light/light.h"
#include "engine/render/mesh/primitives.h"
#include "engine/render/renderer/skinned_mesh_renderer.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "game/foundation/authoring.h"
#include "game/foundation/money_frame_ui.h"
#include "game/foundation/number_format.h"
#include "game/frontend/skins/skin_store_tutorial_ui.h"
#include "game/frontend/skins/ui_skin_shop_menu.h"
#include "game/frontend/tabs/tab_group.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace content::frontend {

using namespace engine;
using game::EquipmentType;
using game::ItemRarity;

namespace {

constexpr const char* kButtonTemplate = "SkinStoreButton";
// One row of five cells per rarity, fewer than the shop's usual ten: the three rarities share a
// page below the preview window, 280 high each, which holds one row of cells big enough to tap
// at 540x960; ten in a row of the page's 1000 would be under 46 pixels there. The catalogue has
// at most two items of a kind and rarity, so five cells show them all.
constexpr int kCellsPerGrid = 5;
constexpr float kCell = 150;
const Color kTextDark(0.1f, 0.1f, 0.12f, 1);
const Color kGold(1, 0.85f, 0.3f, 1);
const Color kRarityColor[] = {Color(0.8f, 0.55f, 0.35f, 1), Color(0.75f, 0.78f, 0.82f, 1), Color(0.45f, 0.8f, 0.95f, 1)};
const char* const kRarityName[] = {"Bronze", "Silver", "Gem"};
const char* const kKindName[] = {"Hat", "Body", "Vehicle"};

// The preview window, in the page's coordinates (1080x1920, centre origin).
const Vector2 kWindowAt{0, 420};
const Vector2 kWindowSize{1000, 560};

Text* Caption(Transform* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& text, float fontSize,
              Color color) {
  Text* label = ui::TextLabel(name, parent, at, size, fontSize, text, color);
  label->raycastTarget = false;
  return label;
}

Button* MakeButton(Transform* parent, const std::string& name, Vector2 at, Vector2 size, const std::string& caption,
                   float fontSize = 40) {
  return ui::CaptionedButton(name, parent, at, caption, size, fontSize);  // the page is built inactive
}

Image* Quiet(Image* image) {
  image->raycastTarget = false;
  return image;
}

// A white padlock, a body and its shackle, that the images tint: content, drawn once and never
// changed (every grid cell shows it twice).
const SpritePtr& Padlock() {
  static const SpritePtr sprite = [] {
    ui::Picture p(64, 64);
    p.Ring({32, 36}, 15, 7, Color::white());
    p.RoundedRect({12, 6}, {52, 38}, 6, Color::white());
    return p.ToSprite("padlock");
  }();
  return sprite;
}

// A grid cell: the background takes the grid's colour, the icon the item's picture, the veil
// covers a locked item, the outline marks the equipped one. A cell without an item keeps its
// dim padlock (lockIcon) and no veil.
void BuildCell(GameObject& root) {
  EnsureRectTransform(&root)->SetSizeDelta({kCell, kCell});
  root.SetLayer(kUILayer);
  auto* cell = root.AddComponent<game::UISkinButton>();
  cell->selectOutline = Quiet(ui::Panel("Outline", root.transform(), {0, 0}, {kCell + 16, kCell + 16}, kGold));
  cell->selectOutline->SetEnabled(false);
  cell->buttonBG = ui::Panel("Background", root.transform(), {0, 0}, {kCell, kCell}, Color(0.5f, 0.52f, 0.58f, 1));
  cell->button = cell->buttonBG->gameObject()->AddComponent<Button>();
  cell->buttonIcon = Quiet(ui::Panel("Icon", root.transform(), {0, 0}, {kCell - 24, kCell - 24}, Color::white()));
  cell->buttonIcon->SetSprite(nullptr);
  cell->lockIcon = Quiet(ui::Panel("LockIcon", root.transform(), {0, 0}, {56, 56}, Color(1, 1, 1, 0.35f)));
  cell->lockIcon->SetSprite(Padlock());
  Image* veil = Quiet(ui::Panel("Locked", root.transform(), {0, 0}, {kCell, kCell}, Color(0.05f, 0.05f, 0.1f, 0.55f)));
  Quiet(ui::Panel("Padlock", veil->transform(), {38, -38}, {52, 52}, Color::white()))->SetSprite(Padlock());
  cell->lockFade = veil->gameObject();
  cell->lockFade->SetActive(false);
}

// The driver on its turntable: hips, spine, head and torso as in the delivery scene's driver,
// so the skins fit as they will in a level. The head is a face of its own; the hat skin dresses a
// flattened shell over its crown, so the hat sits on the head instead of replacing it and the
// eyes stay in sight.
void BuildCharacter(game::UISkinShopMenu* shop, Transform* rig) {
  using game::authoring::Child;
  using game::authoring::Paint;
  using game::authoring::Shape;
  GameObject* turntable = Child(rig, "CharacterRotatePoint");
  GameObject* character = Child(turntable->transform(), "Character", {0, -0.1f, 0});
  GameObject* hips = Child(character->transform(), "Hips", {0, 0.3f, 0});
  GameObject* spine = Child(hips->transform(), "Spine", {0, 0.35f, 0});
  GameObject* headBone = Child(spine->transform(), "Head", {0, 0.4f, 0});
  constexpr float kHeadRadius = 0.22f;
  Shape(headBone->transform(), "Face", Primitives::Sphere(kHeadRadius), {}, Paint("Preview_Face", Color(0.95f, 0.8f, 0.65f, 1)));
  const MaterialPtr eyes = Paint("Preview_Eyes", Color(0.1f, 0.1f, 0.12f, 1));
  for (float x : {-0.075f, 0.075f}) Shape(headBone->transform(), "Eye", Primitives::Sphere(0.03f), {x, 0.03f, kHeadRadius - 0.02f}, eyes);
  GameObject* hat = Child(headBone->transform(), "HatShell", {0, 0.13f, 0});
  hat->transform()->SetLocalScale({1, 0.5f, 1});  // the hat skin's ball, squashed to a crown
  auto* head = hat->AddComponent<SkinnedMeshRenderer>();
  head->SetSharedMesh(Primitives::Sphere(kHeadRadius));
  auto* body = Child(hips->transform(), "Torso", {0, 0.2f, 0})->AddComponent<SkinnedMeshRenderer>();
  body->SetSharedMesh(Primitives::Cube({0.45f, 0.55f, 0.3f}));
  AddLimbs(hips->transform(), spine->transform(), Paint("Preview_Sleeves", Color(0.95f, 0.8f, 0.65f, 1)),
           Paint("Preview_Trousers", Color(0.25f, 0.25f, 0.3f, 1)));
  shop->characterRotatePoint = turntable->transform();
  shop->character = character;
  shop->characterHead = head;
  shop->characterBody = body;
}

// The 3D side of the preview, away from everything else, seen by its own camera only.
void BuildPreviewRig(game::UISkinShopMenu* shop, RectTransform* window) {
  using game::authoring::Child;
  GameObject* rig = GameObject::Create("SkinPreview");
  rig->transform()->SetPosition({0, -500, 0});
  BuildCharacter(shop, rig->transform());
  GameObject* vehicleTurntable = Child(rig->transform(), "VehicleRotatePoint", {0, 0.25f, 0});
  GameObject* holder = Child(vehicleTurntable->transform(), "Vehicle");
  shop->vehicleRotatePoint = vehicleTurntable->transform();
  shop->vehicle = holder;
  shop->defaultRotation = Vector3(0, 210, 0);  // three quarters toward the camera
  shop->characterRotatePoint->SetEulerAngles(shop->defaultRotation);
  shop->vehicleRotatePoint->SetEulerAngles(shop->defaultRotation);

  GameObject* eye = Child(rig->transform(), "PreviewCamera", {0, 0.93f, -4.6f});
  eye->transform()->SetEulerAngles({6, 0, 0});
  auto* camera = eye->AddComponent<Camera>();
  camera->SetFieldOfView(30);
  camera->SetDepth(1);  // after the menu camera, so over the menu's canvases
  camera->SetClearFlags(CameraClearFlags::Depth);
  camera->SetCullingMask(LayerMask::Of({kSkinPreviewLayer}));
  camera->SetEnabled(false);  // the viewport switches it on while the window is on screen
  auto* sun = Child(rig->transform(), "PreviewLight")->AddComponent<Light>();
  sun->SetType(LightType::Directional);
  sun->SetShadows(LightShadows::None);
  sun->transform()->SetEulerAngles({40, -30, 0});
  SetLayerDeep(rig, kSkinPreviewLayer);

  auto* viewport = rig->AddComponent<RectViewport>();
  viewport->camera = camera;
  viewport->window = window;
}

// Tab k's page: per rarity a header, its random buy and its grid.
GameObject* BuildPage(game::UISkinShopMenu* shop, Transform* pages, int kind) {
  GameObject* page = CreateUIObject(std::string(kKindName[kind]) + "Page", pages);
  ui::Stretch(page);
  for (int rarity = 0; rarity < 3; ++rarity) {
    const float top = 330 - 280.0f * static_cast<float>(rarity);
    const std::string name = std::string(kKindName[kind]) + kRarityName[rarity];
    Caption(page->transform(), name + "Label", {-300, top}, {420, 70}, kRarityName[rarity], 48, kRarityColor[rarity]);
    const std::string price = game::FormatN0(kRarityPrice[rarity]);
    Button* buy = MakeButton(page->transform(), name + "Buy", {280, top}, {400, 80}, "Random  " + price, 38);
    buy->GetComponent<Image>()->SetColor(Color(0.85f, 0.45f, 0.15f, 1));
    switch (rarity) {
      case 0: buy->onClick.Add([shop, kind] { shop->UnlockRandomBronze(kind); }, shop); break;
      case 1: buy->onClick.Add([shop, kind] { shop->UnlockRandomSilver(kind); }, shop); break;
      default: buy->onClick.Add([shop, kind] { shop->UnlockRandomGem(kind); }, shop); break;
    }
    auto* grid = CreateUIObject<GridLayoutGroup>(name + "Grid", page->transform());
    grid->cellSize = {kCell, kCell};
    grid->spacing = {18, 18};
    grid->childAlignment = TextAnchor::MiddleCenter;
    auto* rect = grid->GetComponent<RectTransform>();
    rect->SetAnchoredPosition({0, top - 140});
    rect->SetSizeDelta({1000, kCell + 10});
    shop->skinStoreContainers.push_back(
        {static_cast<EquipmentType>(kind), static_cast<ItemRarity>(rarity), grid->transform(), kRarityColor[rarity]});
  }
  return page;
}

// The tab strip over the pages; the caller selects the first tab once the shop is wired.
game::TabGroup* BuildTabs(game::UISkinShopMenu* shop, Transform* parent, Transform* pages) {
  auto* group = CreateUIObject<game::TabGroup>("Tabs", parent);
  group->GetComponent<RectTransform>()->SetAnchoredPosition({0, 50});
  group->GetComponent<RectTransform>()->SetSizeDelta({1080, 140});
  group->tabIdle = Color(0.35f, 0.42f, 0.58f, 1);
  group->tabHover = Color(0.45f, 0.55f, 0.72f, 1);
  group->tabActive = Color(0.95f, 0.6f, 0.2f, 1);
  group->scaleOnFocus = true;
  group->scaleFocusValue = 1.08f;
  group->animationTime = 0.2f;
  constexpr float kUnderTab = -62;  // the focus bar's height in the strip, under the tab it marks
  group->tabFocus = Quiet(ui::Panel("Focus", group->transform(), {-340, kUnderTab}, {300, 12}, kGold))->GetComponent<RectTransform>();
  for (int kind = 0; kind < 3; ++kind) {
    const float x = -340.0f + 340.0f * static_cast<float>(kind);
    Image* look = ui::Panel(std::string(kKindName[kind]) + "Tab", group->transform(), {x, 0}, {310, 110}, group->tabIdle);
    Caption(look->transform(), "Caption", {0, 0}, {310, 110}, kKindName[kind], 46, Color::white());
    auto* tab = look->gameObject()->AddComponent<game::TabButton>();
    tab->tabGroup = group;
    tab->background = look;  // painted from the first selection on, before the tab starts
    tab->onTabSelected.Add([shop, kind] { shop->SetPreviewEquip(kind); }, shop);
    // Where the focus bar rests for this tab: under it, not behind it.
    auto* focusAt = CreateUIObject(std::string(kKindName[kind]) + "FocusAt", group->transform())->GetComponent<RectTransform>();
    focusAt->SetAnchoredPosition({x, kUnderTab});
    tab->onTabSelected.Add([group, focusAt] { group->FocusTab(focusAt); }, group);
    group->tabButtons.emplace_back(tab);
    GameObject* page = BuildPage(shop, pages, kind);
    page->SetActive(kind == 0);
    group->switchObject.emplace_back(page);
  }
  return group;
}

// The free-hat panel (its marker bounces over the free hat's cell) and the popup that confirms
// it, both below the preview window so that the preview never covers them.
void BuildTutorial(game::UISkinShopMenu* shop, Transform* page, Transform* menuTransform, Button* skinStoreButton) {
  auto* tutorial = CreateUIObject<game::SkinStoreTutorialUI>("SkinStoreTutorial", page);

  // The hint on the menu, above its skin shop button.
  GameObject* hint = CreateUIObject("SkinShopOpenTutorial", menuTransform);
  hint->GetComponent<RectTransform>()->SetAnchoredPosition({360, -620});
  ui::Picture arrow(96, 96);
  arrow.Polygon({{48, 6}, {90, 50}, {64, 50}, {64, 92}, {32, 92}, {32, 50}, {6, 50}}, kGold);
  const SpritePtr arrowSprite = arrow.ToSprite("skin_hint_arrow");
  Image* openFocus = Quiet(ui::Panel("OpenFocus", hint->transform(), {0, 0}, {90, 90}, Color::white()));
  openFocus->SetSprite(arrowSprite);
  tutorial->skinShopOpenTutorial = hint;
  tutorial->openFocus = openFocus->GetComponent<RectTransform>();
  if (skinStoreButton) {
    skinStoreButton->onClick.Add(
        [tutorial] {
          if (tutorial->skinShopOpenTutorial && tutorial->skinShopOpenTutorial->activeSelf()) tutorial->HideSkinShopOpenFocus();
        },
        tutorial);
  }

  // The free-hat panel: a full-page layer that lets taps through but for its card.
  GameObject* panel = CreateUIObject("SkinShopUnlockTutorial", page);
  ui::Stretch(panel);
  GameObject* marker = CreateUIObject("FreeHatMarker", panel->transform());
  marker->GetComponent<RectTransform>()->SetAnchoredPosition({-168, -140});  // over the hat grid's second cell
  Image* unlockFocus = Quiet(ui::Panel("UnlockFocus", marker->transform(), {0, 0}, {80, 80}, Color::white()));
  unlockFocus->SetSprite(arrowSprite);
  Image* card = ui::Panel("Card", panel->transform(), {0, -760}, {900, 300}, Color(0.97f, 0.95f, 0.9f, 1));
  Caption(card->transform(), "Text", {0, 70}, {860, 80}, "Your first helmet is free!", 48, kTextDark);
  Button* free = MakeButton(card->transform(), "GetFreeHat", {0, -60}, {420, 110}, "Get it", 46);
  free->onClick.Add([shop] { shop->UnlockEquipment(std::string(kFreeHatID)); }, shop);
  free->onClick.Add([tutorial] { tutorial->UnlockComplete(); }, tutorial);
  panel->SetActive(false);
  tutorial->skinShopUnlockTutorial = panel;
  tutorial->unlockFocus = unlockFocus->GetComponent<RectTransform>();

  // The popup rests on the bottom edge.
  Image* popup = ui::Panel("PopupUnlock", page, {0, 0}, {900, 420}, Color(0.97f, 0.95f, 0.9f, 1));
  auto* popupRect = popup->GetComponent<RectTransform>();
  popupRect->SetAnchors({0.5f, 0}, {0.5f, 0});
  popupRect->SetPivot({0.5f, 0});
  Caption(popup->transform(), "Title", {0, 120}, {860, 90}, "Free hat unlocked!", 60, kTextDark);
  Caption(popup->transform(), "Text", {0, 30}, {860, 70}, "The helmet is on: see it in the next level.", 38, kTextDark);
  Button* close = MakeButton(popup->transform(), "Close", {0, -110}, {300, 110}, "OK", 46);
  close->onClick.Add([tutorial] { tutorial->ClosePopup(); }, tutorial);
  tutorial->popupUnlock = popupRect;
}

}  // namespace

void RegisterSkinShopTemplates(TemplateStore& templates) { templates.Register(kButtonTemplate, BuildCell); }

void BuildSkinShopPage(game::UISkinShopMenu* shop, Transform* menuTransform, Button* skinStoreButton) {
  auto* record = Assets::Load<game::DeliveryDataTransferObj>(kDeliveryData);
  if (!record) throw std::runtime_error("content/frontend/skin_shop_page.cpp: the hand-over record is not registered");
  shop->headPrefKey = kEquippedHeadKey;
  shop->bodyPrefKey = kEquippedBodyKey;
  shop->vehiclePrefKey = kEquippedVehicleKey;
  shop->playerEquipmentData = LoadSkinCatalogue();
  shop->adWatchReward = 500;
  shop->deliveryData = record;
  shop->moneyDisplayData = Assets::Load<game::MoneyDisplayData>(kMoneyData);
  shop->pfStoreButton = Resources::Load(kButtonTemplate);
  shop->minButtonPerPage = kCellsPerGrid;
  Transform* t = shop->transform();

  Image* backdrop = Quiet(ui::Panel("Backdrop", t, {0, 0}, {0, 0}, Color(0.22f, 0.3f, 0.45f, 1)));
  ui::Stretch(backdrop->gameObject());
  Caption(t, "Title", {0, 850}, {600, 120}, "Skin Shop", 80, Color::white());
  shop->buttonBack = MakeButton(t, "Back", {-400, 850}, {220, 110}, "Back", 44);
  auto* money = t->gameObject()->AddComponent<game::MoneyFrameUI>();
  money->m_moneyData = shop->moneyDisplayData;
  ui::Picture note(96, 64);
  note.RoundedRect({4, 8}, {92, 56}, 8, Color(0.3f, 0.7f, 0.35f, 1));
  note.Disc({48, 32}, 14, Color(0.75f, 0.95f, 0.75f, 1));
  Quiet(ui::Panel("CashIcon", t, {250, 860}, {72, 48}, Color::white()))->SetSprite(note.ToSprite("cash_note"));
  money->m_cashValue = Caption(t, "Cash", {400, 860}, {220, 80}, "", 46, kGold);
  Button* ad = MakeButton(t, "WatchAd", {360, 755}, {320, 90}, "Ad  +" + game::FormatN0(static_cast<int>(shop->adWatchReward)), 40);
  ad->GetComponent<Image>()->SetColor(Color(0.55f, 0.3f, 0.75f, 1));
  ad->onClick.Add([shop] { shop->WatchAd(); }, shop);

  // The window: a frame, and a lighter inside that the preview draws over.
  Quiet(ui::Panel("PreviewFrame", t, kWindowAt, kWindowSize + Vector2(16, 16), kGold));
  Image* window = Quiet(ui::Panel("PreviewWindow", t, kWindowAt, kWindowSize, Color(0.72f, 0.82f, 0.92f, 1)));

  GameObject* pages = CreateUIObject("Pages", t);
  pages->GetComponent<RectTransform>()->SetAnchoredPosition({0, -480});
  pages->GetComponent<RectTransform>()->SetSizeDelta({1080, 840});
  game::TabGroup* tabs = BuildTabs(shop, t, pages->transform());
  BuildPreviewRig(shop, window->GetComponent<RectTransform>());
  BuildTutorial(shop, t, menuTransform, skinStoreButton);
  tabs->OnTabSelected(tabs->tabButtons.front().get());  // the hat page opens first

  if (GameObject* canvas = shop->transform()->root()->gameObject()) DrawWithMenuCamera(canvas);
  CheckSkinCatalogue(shop->playerEquipmentData, *record, shop->skinStoreContainers);
}

}  // namespace content::frontend
