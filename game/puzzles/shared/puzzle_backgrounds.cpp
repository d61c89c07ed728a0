/*
 * Looks the delivery level up once and takes both the picture and the night look from that result.
 */
#include "game/puzzles/shared/puzzle_backgrounds.h"

#include <string>

namespace game {

SpritePtr ChooseBackground(const std::vector<PuzzleBackgrounds>& table, const DeliveryDataTransferObj* record,
                           GameObject* nightMode) {
  // Without a record, level 0 is looked up like any other.
  const int level = record ? record->level : 0;
  const PuzzleLevelLookup found = FindPuzzleLevel(table, &PuzzleBackgrounds::puzzleLevel, level);
  // Done before the early return, so an unlisted level also hides the night object.
  if (nightMode) nightMode->SetActive(found && found.isNight);
  if (!found) {
    Debug::Log("No puzzle background for level " + std::to_string(level) + "; the scene's own is shown");
    return nullptr;
  }
  return table[static_cast<size_t>(found.entry)].bgSprite;
}

void customBackground::Awake() { enterBg = ChooseBackground(background, dataLevel.get(), nightMode.get()); }

void changeBackground::Start() {
  // Without a choice the image keeps the picture it had.
  if (_image && customSkin && customSkin->enterBg) _image->SetSprite(customSkin->enterBg);
}

}  // namespace game
