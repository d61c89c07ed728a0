#pragma once
#include <vector>

#include "engine/core/assets/sprite.h"
#include "engine/ui/graphics/image.h"
#include "game/base/game_namespace.h"
#include "game/puzzles/shared/puzzle_level_time.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace game {

// A background picture and the delivery levels that use it, each with its night mark.
struct PuzzleBackgrounds {
  SpritePtr bgSprite;
  std::vector<PuzzleLevelTime> puzzleLevel;
};

// The background and night look for the record's delivery level: shows `nightMode` on a night
// level, hides it otherwise, and gives the first table entry listing the level's picture; none
// (and one log line) when no entry lists it.
SpritePtr ChooseBackground(const std::vector<PuzzleBackgrounds>& table, const DeliveryDataTransferObj* record,
                           GameObject* nightMode);

// A puzzle scene's background and night look, chosen by the delivery level of the hand-over
// record when the component is created, before any component of the scene first runs: the
// first table entry listing the level gives `enterBg` and shows `nightMode` on a night level,
// hides it by day. A level that no entry lists keeps the scene's own picture (enterBg none),
// hides the night look and logs one line.
class customBackground : public Behaviour {
 public:
  Ref<DeliveryDataTransferObj> dataLevel;
  Ref<GameObject> nightMode;
  SpritePtr enterBg;
  std::vector<PuzzleBackgrounds> background;

 protected:
  void Awake() override;
};

// Shows the chosen background on its image when it first runs; nothing when none was chosen.
class changeBackground : public Behaviour {
 public:
  Ref<Image> _image;
  Ref<customBackground> customSkin;

 protected:
  void Awake() override { _image = GetComponent<Image>(); }
  void Start() override;
};

}  // namespace game
