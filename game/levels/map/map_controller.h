#pragma once
#include <string>
#include <vector>

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/levels/map/level_button.h"
#include "game/levels/map/map_maker.h"
#include "game/levels/map/sound/sound_master.h"
#include "game/shared/delivery_data_transfer_obj.h"
#include "game/shared/map_progress.h"

namespace Tarnix {

// The level-select map on the map's content: it numbers the sections' buttons, paints each with
// its stars and its passed, current or locked state, wires their taps to the level flow, and
// scrolls to the current level. topPassedLevel (MapProgress) is the current level.
//
// Start:
//   1. topPassedLevel = the stored highest level (k_topLevelPlayerPrefKey, default 1); a record
//      level above it is lowered to it.
//   2. The map maker (on this object when not set), its section list and this object's layout
//      rectangle must exist, else "No <MapMaker> component. Add <MapMaker.>", "No Maps. Add Biomes
//      to MapMaker." or "MapMaker needs a RectTransform." is logged and the map stays unbuilt.
//   3. The sections that exist, bottom first for a vertical map, give MapLevelButtons: index i is
//      level i + 1 (a missing button keeps its level's place and is skipped).
//   4. topPassedLevel is clamped to 0 .. the number of buttons; each button n is painted with the
//      stars stored under "n_stars_" as current (n == topPassedLevel) or passed (n < it), shows n
//      and gets its tap.
//   5. The canvas and scroll view above are found; with scrollToActiveButton the map scrolls to
//      the current button (SetMapPositionToAciveButton).
// The buttons are painted once; a map loaded again paints them anew.
//
// A tap on level n, unless the level flow is loading: the record's level = n, the click sound
// (when there is a sound manager), "load scene : n" logged, and the level flow loads the level.
//
// The first controller created is Instance; a later one destroys its own object.
class MapController : public Behaviour, public MapProgress {
 public:
  Ref<game::DeliveryDataTransferObj> m_deliData;
  std::string k_topLevelPlayerPrefKey;
  static inline Ref<MapController> Instance;
  Ref<Canvas> parentCanvas;
  Ref<MapMaker> mapMaker;
  Ref<ScrollRect> sRect;
  Ref<RectTransform> content;
  bool scrollToActiveButton = true;

  const std::vector<Ref<LevelButton>>& MapLevelButtons() const { return mapLevelButtons; }
  void SetMapLevelButtons(std::vector<Ref<LevelButton>> buttons) { mapLevelButtons = std::move(buttons); }
  LevelButton* ActiveButton() const { return activeButton.get(); }
  void SetActiveButton(LevelButton* button) { activeButton = button; }
  static SoundMaster* MSound() { return SoundMaster::Instance.get(); }

  void Awake() override;
  void Start() override;

  // Paints level sceneNumber's button with its stored stars.
  void SetButtonActive(int sceneNumber, bool active, bool isPassed);
  // After 0.1 s, scrolls the map over 0.25 s so that the current button comes into view: to
  // (p - s / 2n) / s, p the button's place in the content along the map, s = (n - 1) / n of the
  // content's size and n the number of section slots. Without a scroll view it logs "no scrolling
  // rect"; without a current button, or where that is no finite number (no size, one section),
  // the map stays where it is.
  Coroutine SetMapPositionToAciveButton();
  // False locks every button; true gives each back its painted state.
  void SetControlActivity(bool activity);
  // A developer aid: logs the content size, the current button's place and the scroll positions.
  void Update_rem();

 private:
  void OnLevelButton(int level);
  // The scroll target for the current button; NaN when there is none.
  float ScrollTarget() const;

  std::vector<Ref<LevelButton>> mapLevelButtons;
  Ref<LevelButton> activeButton;
};

}  // namespace Tarnix
