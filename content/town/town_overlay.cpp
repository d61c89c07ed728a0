/*
 * Builds the town's screen interface in code: the top bar, the tutorial, the unlock and upgrade
 * dialog, and the floating buttons over the plots. Small helpers make captions, buttons, discs and
 * rows, and the larger builders place them, hand their texts and images to the game components and
 * connect the clicks. BuildTownOverlay puts it all on one canvas, in an order that decides what
 * covers what. BuildButtonGroup is separate: it fills the template that the overlay's pool is
 * given, so it has to be registered before the overlay is built.
 */
#include "content/town/town_overlay.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/ui/screen_builders.h"
#include "content/ui/screen_sprites.h"
#include "content/ui/sprites.h"
#include "engine/core/world/world.h"
#include "engine/ui/ui.h"

namespace content::town {

using namespace engine;
using ui::Panel;
using ui::Stretch;

namespace {

const Color kInk{0.12f, 0.13f, 0.18f, 1};
const Color kGreen{0.22f, 0.66f, 0.3f, 1};
const Color kRed{0.85f, 0.25f, 0.22f, 1};
const Color kStar{1.0f, 0.8f, 0.15f, 1};
const Color kPaper{0.99f, 0.97f, 0.92f, 1};

// A label of one colour and alignment.
Text* Caption(const std::string& name, Transform* parent, Vector2 position, Vector2 size, float fontSize, Color color,
              TextAnchor alignment = TextAnchor::MiddleCenter, const std::string& text = "") {
  Text* label = ui::Label(name, parent, position, size, fontSize);
  label->SetColor(color);
  label->alignment = alignment;
  // Captions lie on top of buttons, so they let the pointer through to the image beneath.
  label->raycastTarget = false;
  label->SetText(text);
  return label;
}

// A rectangle anchored to a point of its parent (0..1 each way), its pivot there too.
RectTransform* Anchor(GameObject* go, Vector2 anchor) {
  auto* rect = go->GetComponent<RectTransform>();
  // The position is read before the anchors and pivot change and written back after, so the same
  // numbers now count from the new corner. Back, at {30, -25} with anchor {0, 1}, ends up with its
  // top left corner 30 right of and 25 below that of the bar.
  const Vector2 position = rect->anchoredPosition();
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  return rect;
}

// A wide button in the given colour, with a bold white caption.
Button* WideButton(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color,
                   const std::string& caption, Text** captionOut = nullptr) {
  Image* image = Panel(name, parent, position, size, color);
  auto* button = image->gameObject()->AddComponent<Button>();
  button->targetGraphic = image;
  // The text height follows the button's: 100 high gives a font size of 42.
  Text* text = Caption("Caption", image->transform(), {0, 0}, size, size.y * 0.42f, Color::white(),
                       TextAnchor::MiddleCenter, "<b>" + caption + "</b>");
  // Given only by callers that change the caption later; others leave it null.
  if (captionOut) *captionOut = text;
  return button;
}

// A disc of `diameter` with a darker rim, catching the pointer.
Image* Disc(const std::string& name, Transform* parent, Vector2 position, float diameter, Color color) {
  Image* rim = Panel(name, parent, position, {diameter, diameter}, Color::Lerp(color, Color::black(), 0.45f));
  rim->SetSprite(ui::DiscSprite());
  // The face is 12 smaller than the rim behind it, which leaves a dark ring 6 wide.
  Image* face = Panel("Face", rim->transform(), {0, 0}, {diameter - 12, diameter - 12}, color);
  face->SetSprite(ui::DiscSprite());
  // The rim alone catches the pointer. It is also the image returned, so a button added to it
  // reacts over the whole disc.
  face->raycastTarget = false;
  return rim;
}

// A round icon with a glyph on it.
void Icon(Transform* parent, Vector2 position, float diameter, Color color, const std::string& glyph) {
  Image* disc = Disc("Icon", parent, position, diameter, color);
  // An icon is decoration, so it gives up the pointer that Disc would catch.
  disc->raycastTarget = false;
  Caption("Glyph", disc->transform(), {0, 2}, {diameter, diameter}, diameter * 0.62f, Color::white(),
          TextAnchor::MiddleCenter, "<b>" + glyph + "</b>");
}

// A downward arrow, white on clear, for the tutorial's pointer.
SpritePtr ArrowSprite() {
  constexpr int kWide = 96, kTall = 120;
  auto texture = std::make_shared<Texture>();
  texture->name = "Arrow";
  texture->width = kWide;
  texture->height = kTall;
  // The new bytes are zero, but the loop below writes every pixel, the clear ones included.
  texture->rgba.resize(static_cast<size_t>(kWide) * kTall * 4);
  for (int y = 0; y < kTall; ++y) {
    for (int x = 0; x < kWide; ++x) {
      // Distance from the pixel's centre to the vertical midline, which makes both halves of the
      // arrow alike.
      const float cx = std::fabs(x + 0.5f - kWide / 2.0f);
      // Rows run from the top: the stem first, the head's base at row 60, its tip at the last row.
      const float fromTip = static_cast<float>(kTall - y) - 0.5f;
      // How far the pixel lies inside the head's slanted edge, negative outside. The half width
      // grows from 0 at the tip to 48 at the base: 30 rows up it is 24, so a pixel 20 off the
      // midline gets 4.
      const float head = fromTip * (kWide / 2.0f) / 60.0f - cx;
      // Above the head the shape is a stem 32 wide, 16 either side of the midline.
      const float inside = fromTip < 60 ? head : 16.0f - cx;
      // Turns that distance into a soft edge one pixel wide: a pixel centred on the edge gets half
      // alpha, and half a pixel further in it is solid.
      const float alpha = std::clamp(inside + 0.5f, 0.0f, 1.0f);
      uint8_t* px = &texture->rgba[(static_cast<size_t>(y) * kWide + x) * 4];
      // Clear pixels are white too, so filtering brings no dark fringe to the edge, and the
      // image's colour alone decides the tint.
      px[0] = px[1] = px[2] = 255;
      px[3] = static_cast<uint8_t>(alpha * 255 + 0.5f);
    }
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "Arrow";
  sprite->rect = Rect(0, 0, kWide, kTall);
  sprite->texture = std::move(texture);
  return sprite;
}

// The bar along the top: back, the star total, the cash, the building count, the ranking.
game::MyTowerHUD* BuildHud(Transform* canvas, game::MyTowerEventsController* hub, game::MoneyDisplayData* money) {
  Image* bar = Panel("HUD", canvas, {0, 0}, {0, 150}, Color(0.1f, 0.14f, 0.24f, 0.82f));
  auto* barRect = bar->GetComponent<RectTransform>();
  // Anchored to both top corners, the bar takes its width from the canvas. That is why its width
  // in SetSizeDelta is 0 while its height is 150.
  barRect->SetAnchors({0, 1}, {1, 1});
  barRect->SetPivot({0.5f, 1});
  barRect->SetSizeDelta({0, 150});
  barRect->SetAnchoredPosition({0, 0});
  auto* hud = bar->gameObject()->AddComponent<game::MyTowerHUD>();
  hud->moneyData = money;
  hud->myTowerEventsController = hub;

  // Both buttons are placed by offsets from a corner, which Anchor makes true on the next line:
  // Back holds to the left end and Ranking to the right, however wide the bar is.
  Button* back = WideButton("Back", bar->transform(), {30, -25}, {170, 100}, kRed, "Back");
  Anchor(back->gameObject(), {0, 1});
  back->onClick.Add([hud] { hud->BackToMenu(); }, hud);
  Button* ranking = WideButton("Ranking", bar->transform(), {-30, -25}, {170, 100}, Color(0.3f, 0.45f, 0.85f, 1), "Rank");
  Anchor(ranking->gameObject(), {1, 1});
  ranking->onClick.Add([hud] { hud->ShowRanking(); }, hud);

  // The three counters share a parent of fixed size, so their spacing stays the same on bars of
  // different widths.
  GameObject* counters = CreateUIObject("Counters", bar->transform());
  auto* countersRect = counters->GetComponent<RectTransform>();
  countersRect->SetSizeDelta({640, 150});
  countersRect->SetAnchoredPosition({0, 0});
  Icon(counters->transform(), {-300, 0}, 72, kStar, "★");
  // The bar makes the texts and the HUD component gets hold of them here; "0" is what they show
  // until they are set.
  hud->starCountText = Caption("Stars", counters->transform(), {-200, 0}, {100, 90}, 44, Color::white(),
                               TextAnchor::MiddleLeft, "0");
  Icon(counters->transform(), {-100, 0}, 72, kGreen, "$");
  hud->moneyCountText = Caption("Cash", counters->transform(), {45, 0}, {190, 90}, 44, Color::white(),
                                TextAnchor::MiddleLeft, "0");
  Icon(counters->transform(), {200, 0}, 72, Color(0.85f, 0.5f, 0.3f, 1), "⌂");
  hud->buildingCountText = Caption("Buildings", counters->transform(), {290, 0}, {90, 90}, 44, Color::white(),
                                   TextAnchor::MiddleLeft, "0/0");
  return hud;
}

// One row of a dialog panel: what it is on the left, the value on the right.
Text* Row(Transform* panel, float y, const std::string& what, Color iconColor, const std::string& glyph) {
  Caption("Label", panel, {-230, y}, {340, 90}, 44, kInk, TextAnchor::MiddleLeft, what);
  Icon(panel, {-20, y}, 70, iconColor, glyph);
  // The value starts empty and is returned, so that the caller can hand it to the dialog that
  // fills it in.
  return Caption("Value", panel, {225, y}, {390, 90}, 42, kInk, TextAnchor::MiddleLeft);
}

RectTransform* DialogPanel(const std::string& name, Transform* parent, const std::string& title, Color band) {
  Image* panel = Panel(name, parent, {0, 0}, {860, 860}, kPaper);
  // Centred at 365 and 130 high, the band ends at 430, exactly the top edge of a panel 860 high.
  Panel("Band", panel->transform(), {0, 365}, {860, 130}, band)->raycastTarget = false;
  Caption("Title", panel->transform(), {0, 365}, {800, 120}, 60, Color::white(), TextAnchor::MiddleCenter,
          "<b>" + title + "</b>");
  return panel->GetComponent<RectTransform>();
}

// A panel's green accept button (its caption and image go to the dialog) and red close button.
void AcceptAndClose(RectTransform* panel, const std::string& caption, game::MyTowerConfirm* confirm,
                    void (game::MyTowerConfirm::*accept)(), Ref<Text>& captionOut, Ref<Image>& imageOut) {
  // Filled in by WideButton through its last argument, then passed on to the dialog's field.
  Text* text = nullptr;
  Button* button = WideButton("Accept", panel, {-200, -300}, {340, 130}, kGreen, caption, &text);
  // The method arrives as a member pointer, so both panels share this code: the unlock panel
  // passes ConfirmUnlock, the upgrade panel ConfirmUpgrade.
  button->onClick.Add([confirm, accept] { (confirm->*accept)(); }, confirm);
  captionOut = text;
  imageOut = button->GetComponent<Image>();
  // Closing is the same for both panels, so it needs no parameter.
  WideButton("Close", panel, {200, -300}, {340, 130}, kRed, "Close")->onClick.Add([confirm] { confirm->CloseDialog(); }, confirm);
}

game::MyTowerConfirm* BuildDialog(Transform* canvas, game::MyTowerEventsController* hub) {
  auto* dim = CreateUIObject<Image>("Dialog", canvas);
  // A plain white sprite tinted black at 55% darkens the town behind the panels, and Stretch
  // spreads it over the canvas.
  dim->SetSprite(ui::WhiteSprite());
  dim->SetColor(Color(0, 0, 0, 0.55f));
  Stretch(dim->gameObject());
  auto* confirm = dim->gameObject()->AddComponent<game::MyTowerConfirm>();
  confirm->m_myTowerEvent = hub;
  confirm->openPosition = {0, 0};
  confirm->closePosition = {0, -2400};
  confirm->toggleTimer = 0.35f;
  confirm->easeToggle = Ease::OutQuad;
  confirm->textAccecpt = Color(0.1f, 0.55f, 0.2f, 1);
  confirm->textDeny = Color(0.85f, 0.15f, 0.12f, 1);
  confirm->accecptButtonText = Color::white();
  confirm->denyButtonText = Color(1, 0.72f, 0.7f, 1);

  // Both panels are built in the same spot under the dimmed image. The dialog receives each of
  // them at the end of this function, to tell them apart.
  RectTransform* unlock = DialogPanel("UnlockDialog", dim->transform(), "Unlock building", kGreen);
  Caption("Hint", unlock, {0, 200}, {760, 110}, 38, kInk, TextAnchor::MiddleCenter,
          "Reach the stars and pay the cash to build here.");
  confirm->starRequire = Row(unlock, 50, "Stars needed", kStar, "★");
  confirm->unlockRequire = Row(unlock, -80, "Cash", kGreen, "$");
  AcceptAndClose(unlock, "Unlock", confirm, &game::MyTowerConfirm::ConfirmUnlock, confirm->unlockButtonText,
                 confirm->unlockButton);

  RectTransform* upgrade = DialogPanel("UpgradeDialog", dim->transform(), "Upgrade building", Color(0.3f, 0.45f, 0.85f, 1));
  // The level and earnings lines start blank, as their text depends on the building being
  // upgraded.
  confirm->nextLevelText = Caption("Levels", upgrade, {0, 220}, {760, 90}, 54, kInk, TextAnchor::MiddleCenter);
  confirm->nextLevelBenifit = Caption("Earnings", upgrade, {0, 130}, {760, 80}, 46, Color(0.2f, 0.4f, 0.2f, 1));
  // Despite its name this field gets the value of the "Stars needed" row, the upgrade panel's
  // counterpart of starRequire.
  confirm->employeeRequire = Row(upgrade, 10, "Stars needed", kStar, "★");
  confirm->upgradeRequire = Row(upgrade, -110, "Cash", kGreen, "$");
  AcceptAndClose(upgrade, "Upgrade", confirm, &game::MyTowerConfirm::ConfirmUpgrade, confirm->upgradeButtonText,
                 confirm->upgradeButton);

  confirm->unlockDialog = unlock;
  confirm->upgradeDialog = upgrade;
  return confirm;
}

// The guide in the corner with its lines, the pointer, and the character who cheers the first
// building; `plot` is what the pointer points at.
game::MyTowerTutorial* BuildTutorial(Transform* canvas, game::MyTowerEventsController* hub, Camera* camera,
                                     GameObject* plot) {
  GameObject* root = CreateUIObject("Tutorial", canvas);
  Stretch(root);
  auto* view = root->AddComponent<game::MyTownTutorialUI>();  // before the tutorial: its Start hides the pointer
  auto* tutorial = root->AddComponent<game::MyTowerTutorial>();
  view->mainCamera = camera;
  view->defaultFont = "Default";

  Image* box = Panel("GuideBox", root->transform(), {-30, 40}, {900, 320}, Color(1, 1, 1, 0.96f));
  // Holds the box to the bottom right corner, 30 in from the side and 40 up.
  Anchor(box->gameObject(), {1, 0});
  Icon(box->transform(), {-360, 60}, 130, Color(0.95f, 0.55f, 0.2f, 1), "☺");
  view->dialogText = Caption("Line", box->transform(), {70, 45}, {700, 210}, 40, kInk, TextAnchor::MiddleLeft);
  view->dialogLayout = box->GetComponent<RectTransform>();
  Button* next = WideButton("Next", box->transform(), {300, -105}, {220, 84}, kGreen, "Next");
  next->onClick.Add([tutorial] { tutorial->NextDialog(); }, tutorial);
  // Done sits exactly where Next is and starts hidden. The last line of the guide swaps the two.
  Button* done = WideButton("Done", box->transform(), {300, -105}, {220, 84}, kGreen, "OK");
  // Hides the root and with it the box and the pointer, as both are its children.
  done->onClick.Add([root] { root->SetActive(false); }, root);
  done->gameObject()->SetActive(false);

  auto* pointer = CreateUIObject<Image>("Pointer", root->transform());
  pointer->SetSprite(ArrowSprite());
  pointer->SetColor(Color(1.0f, 0.55f, 0.1f, 1));
  // The arrow hovers near a button the player is asked to tap, so it must not take the tap itself.
  pointer->raycastTarget = false;
  auto* pointerRect = pointer->GetComponent<RectTransform>();
  // The size equals the sprite's, and the pivot below divides by the same 96 and 120, so these
  // change together. The pivot comes to about {-0.54, -3.17}, far outside the arrow: its midline
  // lies 100 right of the pivot point and its tip 380 above.
  pointerRect->SetSizeDelta({96, 120});
  // Placed 100 units left of the plot and bouncing down by its height, its tip comes down to the
  // top of the plot's round button (whose centre floats 170 units over the plot).
  pointerRect->SetPivot({(48.0f - 100.0f) / 96.0f, -(170.0f + 80.0f + 10.0f + 120.0f) / 120.0f});
  view->pointer = pointerRect;

  tutorial->myTownEvent = hub;
  // The closure for the second line keeps this reference and calls get() when that line comes up,
  // not now.
  const Ref<GameObject> target = plot;
  const char* lines[] = {
      "Welcome to your town! Buildings here earn cash while you are out delivering.",
      "Stars from your deliveries open new plots. The bakery needs no stars at all.",
      "Tap Unlock over the bakery, then accept to build it.",
      "Every building earns cash every two hours, up to four times. Come back and tap Collect!",
      "Stars and cash upgrade your buildings, so they earn more. Have fun!",
  };
  for (const char* text : lines) tutorial->dialogs.push_back({text, {}});
  tutorial->dialogs[1].dialogEvent.Add([view, target] { view->FocusPointer(target.get()); }, view);
  // Saved on reaching the last line, before the player presses OK.
  tutorial->dialogs[4].dialogEvent.Add([tutorial] { tutorial->SaveTutorial(); }, tutorial);
  // The last line has nothing after it, so Next makes way for the button that closes the guide.
  tutorial->dialogs[4].dialogEvent.Add([next, done] {
    next->gameObject()->SetActive(false);
    done->gameObject()->SetActive(true);
  }, done);
  return tutorial;
}

GameObject* BuildCharacterDialog(Transform* canvas) {
  Image* panel = Panel("CharacterDialog", canvas, {0, 150}, {860, 500}, kPaper);
  Icon(panel->transform(), {-300, 90}, 170, Color(0.95f, 0.55f, 0.2f, 1), "☺");
  Caption("Line", panel->transform(), {90, 90}, {560, 260}, 40, kInk, TextAnchor::MiddleLeft,
          "Great work! Your first building is open. It earns cash every two hours, so come back to collect it.");
  GameObject* go = panel->gameObject();
  // OK hides the panel without destroying it, so the tutorial's handle to it stays usable.
  WideButton("Ok", panel->transform(), {0, -160}, {300, 110}, kGreen, "Great!")->onClick.Add([go] { go->SetActive(false); }, go);
  // Built hidden; it appears when something activates it.
  go->SetActive(false);
  return go;
}

}  // namespace

void BuildButtonGroup(GameObject& root) {
  // The root comes from the template store, so it is given a RectTransform here in case it has
  // none. Its 170 square leaves a margin of 5 around the discs of 160.
  EnsureRectTransform(&root)->SetSizeDelta({170, 170});
  auto* group = root.AddComponent<game::BuildingInteractionsButton>();
  // One row per button: its look, the method a click calls and the field of the group that gets
  // its rectangle. A further button takes one more row, with the loop unchanged.
  struct Kind {
    const char* name;
    const char* caption;
    Color color;
    void (game::BuildingInteractionsButton::*handler)();
    Ref<RectTransform> game::BuildingInteractionsButton::*field;
  };
  const Kind kinds[] = {
      {"Unlock", "Unlock", kGreen, &game::BuildingInteractionsButton::UnlockBuilding,
       &game::BuildingInteractionsButton::m_unlockButton},
      {"Upgrade", "Upgrade", Color(0.25f, 0.5f, 0.9f, 1), &game::BuildingInteractionsButton::UpgradeBuilding,
       &game::BuildingInteractionsButton::m_upgradeButton},
      {"Collect", "Collect", Color(0.95f, 0.7f, 0.1f, 1), &game::BuildingInteractionsButton::CollectMoney,
       &game::BuildingInteractionsButton::m_collectButton},
  };
  for (const Kind& kind : kinds) {
    // All the discs share the centre of the group, so they are meant to be shown one at a time.
    Image* disc = Disc(kind.name, root.transform(), {0, 0}, 160, kind.color);
    auto* button = disc->gameObject()->AddComponent<Button>();
    button->targetGraphic = disc;
    Caption("Caption", disc->transform(), {0, 0}, {150, 60}, 30, Color::white(), TextAnchor::MiddleCenter,
            std::string("<b>") + kind.caption + "</b>");
    // Copied out of the row, because the table is gone when this function returns while the click
    // closure lives on.
    const auto handler = kind.handler;
    button->onClick.Add([group, handler] { (group->*handler)(); }, group);
    // The member pointer picks the field, so the Unlock row sets m_unlockButton and the Collect
    // row m_collectButton.
    group->*kind.field = disc->GetComponent<RectTransform>();
    // Each button starts hidden, and a fresh group shows nothing until one is activated.
    disc->gameObject()->SetActive(false);
  }
}

TownOverlay BuildTownOverlay(game::MyTowerEventsController* hub, game::MoneyDisplayData* money, Camera* camera,
                             GameObject* tutorialPlot) {
  GameObject* canvas = ui::ScreenCanvas("TownCanvas", 10);
  // Replaces the resolution set by ScreenCanvas, so the sizes in this file are in units of the
  // town's own reference screen.
  canvas->GetComponent<CanvasScaler>()->referenceResolution = kTownReferenceScreen;
  TownOverlay overlay;

  // Below everything else: the groups float over the town, under the bar and the dialog.
  GameObject* poolGO = CreateUIObject("BuildingInteractionsPool", canvas->transform());
  Stretch(poolGO);
  overlay.pool = poolGO->AddComponent<game::BuildingInteractionsPool>();
  // Looks the template up in the current world, so RegisterTownContent must have run on that world
  // first.
  overlay.pool->pooledObject = World::current()->templates().Find(kButtonGroupTemplate);

  // Later children of the canvas draw over earlier ones. The dialog comes last, so its dimmed
  // image covers the bar and the guide as well as the town.
  overlay.hud = BuildHud(canvas->transform(), hub, money);
  overlay.tutorial = BuildTutorial(canvas->transform(), hub, camera, tutorialPlot);
  // Needs the tutorial to exist already, and places the character's panel above it.
  overlay.tutorial->characterDialog = BuildCharacterDialog(canvas->transform());
  overlay.confirm = BuildDialog(canvas->transform(), hub);
  return overlay;
}

}  // namespace content::town
