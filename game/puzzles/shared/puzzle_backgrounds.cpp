#include "game/puzzles/shared/puzzle_backgrounds.h"

#include <string>

namespace game {

void customBackground::Awake() {
  const int level = dataLevel ? dataLevel->level : 0;
  const PuzzleLevelLookup found = FindPuzzleLevel(background, &PuzzleBackgrounds::puzzleLevel, level);
  if (nightMode) nightMode->SetActive(found && found.isNight);
  if (!found) {
    Debug::Log("No puzzle background for level " + std::to_string(level) + "; the scene's own is shown");
    return;
  }
  enterBg = background[static_cast<size_t>(found.entry)].bgSprite;
}

void changeBackground::Start() {
  if (_image && customSkin && customSkin->enterBg) _image->SetSprite(customSkin->enterBg);
}

}  // namespace game
