/*
 * Assembles the level-select map as UI objects in the scene being built: a canvas, a masked scroll
 * view and a tall content with four stacked sections of ten buttons. BuildLevelMap drives it, and
 * each helper makes one piece and fills its components' fields. Sprites come from LevelMapSprites
 * and positions from the layout constants. The list of buttons grows as the sections are made and
 * then goes to the scroll snap, so the sections must come first.
 */
#include "content/level_map/level_map_builder.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/assets/data_assets.h"
#include "content/level_map/map_layout.h"
#include "content/level_map/map_sprites.h"
#include "content/templates/manager_templates.h"
#include "content/ui/screen_builders.h"
#include "engine/ui/ui.h"
#include "game/levels/map/biome.h"
#include "game/levels/map/loading/scene_loader.h"
#include "game/levels/map/map_maker.h"
#include "game/levels/map/rotate_avatar.h"
#include "game/levels/map/scroll_map_snap.h"
#include "game/levels/map/sound/sound_master.h"

namespace content::level_map {

using namespace engine;

namespace {

// The cast is unchecked, so the object must have a RectTransform.
RectTransform* Rect(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

Image* Picture(const std::string& name, Transform* parent, SpritePtr sprite, Vector2 position, Vector2 size) {
  Image* image = ui::Panel(name, parent, position, size, Color::white());
  image->SetSprite(std::move(sprite));
  return image;
}

// A button starts out looking locked, with the lock badge and three dark stars; the other sprites
// are handed over for its later states. It stays at (0, 0) until its section snaps it to the
// curve.
Tarnix::LevelButton* LevelButtonObject(Transform* section, int level) {
  const MapSprites& sprites = LevelMapSprites();
  Image* badge = Picture("Level " + std::to_string(level), section, sprites.lockButton, {0, 0}, {kButtonSize, kButtonSize});
  auto* button = badge->gameObject()->AddComponent<Button>();
  button->targetGraphic = badge;
  auto* levelButton = badge->gameObject()->AddComponent<Tarnix::LevelButton>();
  levelButton->ButtonImage = badge;
  levelButton->button = button;
  Text* number = ui::Label("Number", badge->transform(), {0, 3}, {kButtonSize, 44}, 32);
  number->SetColor(Color::white());
  number->alignment = TextAnchor::MiddleCenter;
  // The number and the stars ignore the pointer, which leaves the badge as the one target for a
  // press.
  number->raycastTarget = false;
  levelButton->numberText = number;
  const auto star = [&](const char* name, Vector2 at, float size) {
    Image* image = Picture(name, badge->transform(), sprites.starLock, at, {size, size});
    image->raycastTarget = false;
    return image;
  };
  levelButton->LeftStar = star("LeftStar", {-27, 42}, 30);
  levelButton->MiddleStar = star("MiddleStar", {0, 50}, 34);
  levelButton->RightStar = star("RightStar", {27, 42}, 30);
  levelButton->starUnlock = sprites.starUnlock;
  levelButton->starLock = sprites.starLock;
  levelButton->unlockButton = sprites.unlockButton;
  levelButton->lockButton = sprites.lockButton;
  levelButton->currentButton = sprites.currentButton;
  return levelButton;
}

// Section k from the bottom: its ground, its curve and its ten buttons snapped along it.
Tarnix::Biome* Section(Transform* content, int k, std::vector<Ref<Tarnix::LevelButton>>& levels) {
  // The y is the section's centre above the content's bottom edge, 480 for k = 0 and 3360 for k =
  // 3, which relies on the bottom anchors set next.
  Image* ground = Picture("Section " + std::to_string(k + 1), content, LevelMapSprites().grounds[static_cast<size_t>(k)],
                          {0, kSectionSize.y * (static_cast<float>(k) + 0.5f)}, kSectionSize);
  Rect(ground->gameObject())->SetAnchors({0.5f, 0}, {0.5f, 0});
  auto* curve = ground->gameObject()->AddComponent<Tarnix::SceneCurve>();
  curve->curve = Tarnix::CRCurve(SectionCurveHandles(k));
  curve->created = true;
  auto* biome = ground->gameObject()->AddComponent<Tarnix::Biome>();
  biome->sceneCurve = curve;
  biome->snapButtons = true;
  for (int i = 0; i < kLevelsPerSection; ++i) {
    // Numbers run on from section to section: k = 2, i = 3 gives level 24.
    Tarnix::LevelButton* button = LevelButtonObject(ground->transform(), k * kLevelsPerSection + i + 1);
    biome->levelButtons.emplace_back(button);
    // The shared list collects the buttons in level order, so level n lands at index n - 1.
    levels.emplace_back(button);
  }
  // Snapping needs the curve and all ten buttons in place, so it comes last.
  biome->SnapButtonsToCurve();
  return biome;
}

// The marker the map's avatar is: a pin on the current button, its face kept upright.
void Avatar(Transform* view, Canvas* canvas) {
  const MapSprites& sprites = LevelMapSprites();
  Image* pin = Picture("Avatar", view, sprites.avatarPin, {0, 0}, {56, 77});
  pin->raycastTarget = false;
  // The pivot lies 0.47 * 77, about 36 units, below the pin's bottom edge. With the avatar placed
  // at a button's centre, that lifts the tip near the rim of the 84-unit badge, and a rotation
  // swings the pin around that centre.
  Rect(pin->gameObject())->SetPivot({0.5f, -0.47f});  // the tip rests on the button's top
  // The face is centred on the pin's round head, 112 pixels up a 176-pixel sprite, which is 49
  // units at a height of 77. Changing the pin's drawing or size means working this out again.
  Image* face = Picture("Mask", pin->transform(), sprites.avatarFace, {0, 49}, {44, 44});
  face->raycastTarget = false;
  Rect(face->gameObject())->SetAnchors({0.5f, 0}, {0.5f, 0});
  auto* avatar = pin->gameObject()->AddComponent<Tarnix::RotateAvatar>();
  avatar->maskRect = Rect(face->gameObject());
  avatar->mainCanvas = canvas;
}

// A short tone sliding from one pitch to another and dying away.
AudioClipPtr Blip(const std::string& name, float seconds, float fromHz, float toHz) {
  constexpr int kRate = 22050;
  const int count = static_cast<int>(seconds * kRate);
  std::vector<float> samples(static_cast<size_t>(count));
  float phase = 0;
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    // The phase is summed sample by sample because the frequency moves; multiplying the current
    // frequency by the elapsed time would slide the pitch too far.
    phase += 6.2831853f * (fromHz + (toHz - fromHz) * t) / kRate;
    // The decay falls from 1 to about 0.007, so the clip ends near silence instead of with a
    // click.
    samples[static_cast<size_t>(i)] = 0.35f * std::sin(phase) * std::exp(-5 * t);
  }
  return AudioClip::FromSamples(name, std::move(samples), kRate, 1);
}

void MapSound() {
  auto* sound = GameObject::Create("SoundMaster")->AddComponent<Tarnix::SoundMaster>();
  sound->buttonClick = Blip("map_click", 0.07f, 1400, 900);
  sound->openWindow = Blip("map_open", 0.16f, 500, 1100);
  sound->closeWindow = Blip("map_close", 0.16f, 1100, 500);
}

// The loader with its cover and bar, kept across the scenes it loads.
void Loader() {
  GameObject* root = ui::ScreenCanvas("SceneLoader", 90);
  root->AddComponent<Tarnix::DontDestroyObj>();
  auto* loader = root->AddComponent<Tarnix::SceneLoader>();
  Image* group = ui::Panel("LoadGroup", root->transform(), {0, 0}, {0, 0}, Color(0.1f, 0.14f, 0.2f, 0.92f));
  group->SetSprite(LevelMapSprites().plain);
  ui::Stretch(group->gameObject());
  Text* label = ui::Label("Loading", group->transform(), {0, 60}, {400, 60}, 36);
  label->SetText("Loading...");
  label->SetColor(Color::white());
  label->alignment = TextAnchor::MiddleCenter;
  Image* back = ui::Panel("LoadingBar", group->transform(), {0, -10}, {360, 24}, Color(0.25f, 0.28f, 0.35f, 1));
  back->SetSprite(LevelMapSprites().plain);
  auto* bar = back->gameObject()->AddComponent<Slider>();
  Image* fill = ui::Panel("Fill", back->transform(), {0, 0}, {0, 0}, Color(0.3f, 0.8f, 0.45f, 1));
  fill->SetSprite(LevelMapSprites().plain);
  bar->fillRect = Rect(fill->gameObject());
  bar->SetInteractable(false);
  loader->LoadGroup = group->gameObject();
  loader->loadingBar = bar;
  // Only the cover is hidden; the loader sits on the root, which stays active.
  group->gameObject()->SetActive(false);
}

}  // namespace

LevelMapObjects BuildLevelMap() {
  LevelMapObjects built;
  built.canvas = ui::ScreenCanvas("MapCanvas", 0);
  // The view is a section high on every screen, which the map's scroll target takes for granted.
  built.canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;
  Image* view = ui::Panel("MapScroll", built.canvas->transform(), {0, 0}, {0, 0}, Color(0.24f, 0.42f, 0.3f, 1));
  view->SetSprite(LevelMapSprites().plain);
  ui::Stretch(view->gameObject());
  view->gameObject()->AddComponent<RectMask2D>();
  built.scroll = view->gameObject()->AddComponent<ScrollRect>();
  built.scroll->horizontal = false;

  // The content hangs from the view's bottom edge, so that the map opens on its first levels.
  GameObject* contentObject = CreateUIObject("MapContent", view->transform());
  built.content = Rect(contentObject);
  // With anchors and pivot on the bottom edge the height grows upwards: y = 0 shows the first
  // section, and reaching the top moves the content down by 3840 - 960 = 2880.
  built.content->SetAnchors({0.5f, 0}, {0.5f, 0});
  built.content->SetPivot({0.5f, 0});
  built.content->SetSizeDelta({kSectionSize.x, kContentHeight});
  built.content->SetAnchoredPosition({0, 0});
  built.scroll->content = built.content;

  auto* maker = contentObject->AddComponent<Tarnix::MapMaker>();
  maker->mapType = Tarnix::MapType::Vertical;
  std::vector<Ref<Tarnix::LevelButton>> levels;  // bottom first
  std::vector<Ref<Tarnix::Biome>> sections;
  for (int k = 0; k < kSections; ++k) sections.emplace_back(Section(built.content, k, levels));
  // The maker's order is the reverse of `levels`: its first biome holds levels 31 to 40, its last
  // levels 1 to 10.
  maker->biomes.emplace(sections.rbegin(), sections.rend());  // listed from the top

  built.controller = contentObject->AddComponent<Tarnix::MapController>();
  built.controller->m_deliData = Assets::Load<game::DeliveryDataTransferObj>(kDeliveryData);
  built.controller->k_topLevelPlayerPrefKey = kHighestLevelPrefKey;

  // The snap measures from where the map controller aims: s / 2n above the content's bottom, over
  // the scroll range of a screen-high view.
  constexpr float kScrollRange = kContentHeight - kSectionSize.y;
  GameObject* from = CreateUIObject("SnapFrom", built.content);
  Rect(from)->SetAnchors({0.5f, 0}, {0.5f, 0});
  // With a range of 2880 and four sections this is 360.
  Rect(from)->SetAnchoredPosition({0, kScrollRange / (2 * kSections)});
  auto* snap = CreateUIObject<Tarnix::ScrollMapSnap>("ScrollMapSnap", built.content);
  snap->followMap = from->transform();
  snap->levelButtons = levels;
  // This takes the distance the content can travel, 2880, not its full height of 3840.
  snap->mapHeight = kScrollRange;
  snap->mapScroll = built.scroll;

  // The avatar hangs from the view, not from the content, so scrolling alone does not carry it
  // along.
  Avatar(view->transform(), built.canvas->GetComponent<Canvas>());
  MapSound();
  Loader();
  return built;
}

}  // namespace content::level_map
