#pragma once
// A small level map built in code for the map's tests: a 200 x 400 scroll view at the screen's
// centre over content of 200-high section slots. Sections are given top first, as a vertical map
// lists them; a negative count leaves the slot empty. A section's buttons sit 60 apart across and
// 40 apart upwards, from 40 below its middle.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui.h"
#include "game/levels/map/biome.h"
#include "game/levels/map/map_controller.h"
#include "game/levels/map/map_maker.h"
#include "tests/harness/test_world.h"

namespace Tarnix::testing {

inline SpritePtr TestSprite(const std::string& name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  return sprite;
}

struct SmallMapOptions {
  std::vector<int> sections = {2, -1, 3};
  MapType mapType = MapType::Vertical;
  float slotHeight = 200;
  bool scrollView = true;
};

struct SmallMap {
  using Options = SmallMapOptions;

  explicit SmallMap(engine::testing::TestWorld& tw, Options options = {}) {
    tw->assets().Register<game::DeliveryDataTransferObj>("Data");
    data = tw->assets().Load<game::DeliveryDataTransferObj>("Data");
    canvas = CreateCanvas();
    Transform* parent = canvas->transform();
    if (options.scrollView) {
      viewport = static_cast<RectTransform*>(CreateUIObject("Viewport", canvas->transform())->transform());
      viewport->SetSizeDelta({200, 400});
      viewport->gameObject()->AddComponent<Image>();
      viewport->gameObject()->AddComponent<RectMask2D>();
      scroll = viewport->gameObject()->AddComponent<ScrollRect>();
      scroll->horizontal = false;
      parent = viewport;
    }
    const int slots = static_cast<int>(options.sections.size());
    GameObject* contentObject = CreateUIObject("Content", parent);
    content = static_cast<RectTransform*>(contentObject->transform());
    content->SetAnchors({0.5f, 0}, {0.5f, 0});
    content->SetPivot({0.5f, 0});
    content->SetSizeDelta({200, options.slotHeight * static_cast<float>(slots)});
    content->SetAnchoredPosition({0, 0});
    if (scroll) scroll->content = content;
    maker = contentObject->AddComponent<MapMaker>();
    maker->mapType = options.mapType;
    maker->biomes.emplace();
    for (int slot = 0; slot < slots; ++slot) {
      const int count = options.sections[static_cast<size_t>(slot)];
      if (count < 0) {
        maker->biomes->push_back(nullptr);
        continue;
      }
      auto* section = CreateUIObject<Biome>("Section" + std::to_string(slot), content);
      auto* rect = section->GetComponent<RectTransform>();
      rect->SetAnchors({0.5f, 0}, {0.5f, 0});
      rect->SetSizeDelta({200, options.slotHeight});
      rect->SetAnchoredPosition({0, options.slotHeight * (static_cast<float>(slots - slot) - 0.5f)});
      for (int i = 0; i < count; ++i) section->levelButtons.push_back(MakeButton(rect, i));
      maker->biomes->push_back(section);
    }
    controller = contentObject->AddComponent<MapController>();
    controller->m_deliData = data;
    controller->k_topLevelPlayerPrefKey = "HighestLevel";
  }

  LevelButton* MakeButton(Transform* section, int i) {
    auto* image = CreateUIObject<Image>("Level", section);
    auto* rect = image->GetComponent<RectTransform>();
    rect->SetSizeDelta({40, 30});
    rect->SetAnchoredPosition({-60.0f + 60.0f * static_cast<float>(i), -40.0f + 40.0f * static_cast<float>(i)});
    auto* button = image->gameObject()->AddComponent<Button>();
    auto* level = image->gameObject()->AddComponent<LevelButton>();
    level->ButtonImage = image;
    level->button = button;
    level->numberText = CreateUIObject<Text>("Number", rect);
    level->numberText->raycastTarget = false;
    Image* stars[3];
    for (int s = 0; s < 3; ++s) {
      stars[s] = CreateUIObject<Image>("Star" + std::to_string(s), rect);
      stars[s]->raycastTarget = false;
    }
    level->LeftStar = stars[0];
    level->MiddleStar = stars[1];
    level->RightStar = stars[2];
    level->starUnlock = starOn;
    level->starLock = starOff;
    level->unlockButton = unlocked;
    level->lockButton = locked;
    level->currentButton = current;
    buttons.push_back(level);
    return level;
  }

  // The button of level n as the map numbers it (after Start).
  LevelButton* Level(int n) const { return controller->MapLevelButtons()[static_cast<size_t>(n - 1)].get(); }
  // Where level n's button is on the screen.
  static Vector2 ScreenPoint(const LevelButton* button) {
    const Vector3 p = button->transform()->position();
    return {p.x, p.y};
  }

  SpritePtr starOn = TestSprite("starOn");
  SpritePtr starOff = TestSprite("starOff");
  SpritePtr unlocked = TestSprite("unlock");
  SpritePtr locked = TestSprite("lock");
  SpritePtr current = TestSprite("current");
  game::DeliveryDataTransferObj* data = nullptr;
  Canvas* canvas = nullptr;
  RectTransform* viewport = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  MapMaker* maker = nullptr;
  MapController* controller = nullptr;
  std::vector<LevelButton*> buttons;  // in the order they were made: top section first
};

// A fresh world with a small map whose stored highest level is `top`.
struct MapScene {
  explicit MapScene(int top, SmallMapOptions options = {}) {
    Prefs::SetInt("HighestLevel", top);
    map = std::make_unique<SmallMap>(tw, std::move(options));
  }
  engine::testing::TestWorld tw;
  std::unique_ptr<SmallMap> map;
};

}  // namespace Tarnix::testing
