/*
 * Builds the level list from the map's sections, paints the buttons and handles taps and
 * scrolling. Start fills mapLevelButtons, whose order defines the level numbers; painting then
 * makes the current button register itself as activeButton, which the scroll coroutine reads
 * later. A tap writes the chosen level to the shared record before the level flow is asked to
 * load.
 */
#include "game/levels/map/map_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/foundation/helpers.h"
#include "game/levels/flow/level_controller.h"
#include "game/levels/map/first_instance.h"
#include "game/levels/map/float_text.h"
#include "game/levels/map/tween/simple_tween.h"

namespace Tarnix {

void MapController::Awake() { KeepFirstInstance(Instance, this); }

void MapController::Start() {
  if (Instance.get() != this) return;  // a duplicate on its way out
  topPassedLevel = Prefs::GetInt(k_topLevelPlayerPrefKey, 1);
  // Only lowers the record: with 6 stored, a record of 9 becomes 6 and one of 4 stays.
  if (m_deliData && m_deliData->level > topPassedLevel) m_deliData->level = topPassedLevel;

  if (!mapMaker) mapMaker = GetComponent<MapMaker>();
  if (!mapMaker) {
    Debug::LogError("No <MapMaker> component. Add <MapMaker.>");
    return;
  }
  if (!mapMaker->biomes) {
    Debug::LogError("No Maps. Add Biomes to MapMaker.");
    return;
  }
  content = GetComponent<RectTransform>();
  if (!content) {
    Debug::LogError("MapMaker needs a RectTransform.");
    return;
  }

  std::vector<Ref<Biome>> sections = *mapMaker->biomes;
  // Removing empty sections before numbering means they take up no levels. For a vertical list A,
  // none, B, the order becomes B, A, and B's first button is level 1.
  std::erase_if(sections, [](const Ref<Biome>& b) { return !b; });
  if (mapMaker->mapType == MapType::Vertical) std::reverse(sections.begin(), sections.end());
  mapLevelButtons.clear();
  for (const Ref<Biome>& section : sections) {
    mapLevelButtons.insert(mapLevelButtons.end(), section->levelButtons.begin(), section->levelButtons.end());
  }

  // With 5 stored and 3 buttons, level 3 becomes current. At 0 no button is current or passed.
  topPassedLevel = Mathf::Clamp(topPassedLevel, 0, static_cast<int>(mapLevelButtons.size()));
  for (size_t i = 0; i < mapLevelButtons.size(); ++i) {
    LevelButton* button = mapLevelButtons[i].get();
    if (!button) continue;
    const int level = static_cast<int>(i) + 1;
    if (button->button) button->button->onClick.Add([this, level] { OnLevelButton(level); }, this);
    // The current button calls SetActiveButton through Instance, which is this object by the test
    // at the top of Start.
    SetButtonActive(level, level == topPassedLevel, level < topPassedLevel);
    if (button->numberText) button->numberText->SetText(std::to_string(level));
  }

  parentCanvas = game::FindInParent::GetParentComponent<Canvas>(gameObject());
  sRect = game::FindInParent::GetParentComponent<ScrollRect>(gameObject());
  if (scrollToActiveButton) StartCoroutine(SetMapPositionToAciveButton());
}

void MapController::SetButtonActive(int sceneNumber, bool active, bool isPassed) {
  // Rejects level 0 before the subtraction, which would otherwise wrap to a huge index. Level 3
  // uses index 2 but the key "3_stars_".
  if (sceneNumber < 1 || sceneNumber > static_cast<int>(mapLevelButtons.size())) return;
  LevelButton* button = mapLevelButtons[static_cast<size_t>(sceneNumber - 1)].get();
  if (!button) return;
  button->SetActive(active, Prefs::GetInt(std::to_string(sceneNumber) + "_stars_", 0), isPassed);
}

void MapController::OnLevelButton(int level) {
  game::LevelController* flow = game::LevelController::Instance();
  if (flow && flow->isloading) return;  // the level being set up keeps its number
  if (m_deliData) m_deliData->level = level;
  if (SoundMaster* sound = MSound()) sound->SoundPlayClick(0, nullptr);
  Debug::Log("load scene : " + std::to_string(level));
  // Without a level flow the tap still records the level and plays the click, but loads nothing.
  if (flow) flow->LoadDeliverySceneMain();
}

float MapController::ScrollTarget() const {
  if (!activeButton || !content || !mapMaker || !mapMaker->biomes) return std::numeric_limits<float>::quiet_NaN();
  const bool horizontal = mapMaker->mapType == MapType::Horizontal;
  const float n = static_cast<float>(mapMaker->biomes->size());
  const float size = horizontal ? content->rect().width : content->rect().height;
  const float w = size / n;
  const float s = (n - 1) * w;
  const Vector3 local = content->InverseTransformPoint(activeButton->transform()->position());
  const float p = horizontal ? local.x : local.y;
  // For a horizontal map 3000 wide with 3 sections, w = 1000 and s = 2000; a button at p = 1000
  // gives (1000 - 333.3) / 2000, about 0.33. A single section makes s zero, so the result is not
  // finite and the caller drops it.
  return (p - s / (2 * n)) / s;
}

Coroutine MapController::SetMapPositionToAciveButton() {
  co_await WaitForSeconds{0.1f};
  if (!sRect) {
    Debug::Log("no scrolling rect");
    co_return;
  }
  const float target = ScrollTarget();
  // A finite target also proves that mapMaker is set, which the next line relies on.
  if (!std::isfinite(target)) co_return;
  const bool horizontal = mapMaker->mapType == MapType::Horizontal;
  // Stops an earlier tween on this object, so that two do not drive the scroll position at once.
  SimpleTween::Cancel(gameObject(), false);
  const float from = horizontal ? sRect->horizontalNormalizedPosition() : sRect->verticalNormalizedPosition();
  Ref<ScrollRect> scroll = sRect;
  SimpleTween::Value(gameObject(), from, target, 0.25f).SetOnUpdate([scroll, horizontal](float value) {
    // The target may lie outside 0..1, so each value is clamped: on the way to 1.2 the map stops
    // at 1 while the tween runs on. The captured scroll reference is tested because the view may
    // go first.
    if (!scroll || !std::isfinite(value)) return;
    if (horizontal) {
      scroll->SetHorizontalNormalizedPosition(Mathf::Clamp01(value));
    } else {
      scroll->SetVerticalNormalizedPosition(Mathf::Clamp01(value));
    }
  });
}

void MapController::SetControlActivity(bool activity) {
  for (const Ref<LevelButton>& button : mapLevelButtons) {
    // Sets the control directly, since LevelButton::SetInteractable would overwrite the painted
    // state that a later true has to restore.
    if (button && button->button) button->button->SetInteractable(activity && button->Interactable());
  }
}

void MapController::Update_rem() {
  if (!content) return;
  const Rect rect = content->rect();
  Debug::Log("content size: " + FloatText(rect.width) + " x " + FloatText(rect.height));
  if (activeButton) {
    const Vector3 local = content->InverseTransformPoint(activeButton->transform()->position());
    Debug::Log("active button in content: " + FloatText(local.x) + ", " + FloatText(local.y));
  }
  if (sRect) {
    Debug::Log("scroll position: " + FloatText(sRect->horizontalNormalizedPosition()) + ", " +
               FloatText(sRect->verticalNormalizedPosition()));
  }
}

}  // namespace Tarnix
