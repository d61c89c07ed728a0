/*
 * Dresses the road-crossing scene: a random walker skin, houses and nature chosen by level, and
 * the night look. The level's lookup also says whether it is night; if so, ApplyLevel tints the
 * two pictures and activates the night object. m05_setting works separately, pressing its own
 * fields onto the scene every frame, and m05_randomPos moves its object to a random spot each
 * frame.
 */
#include "game/puzzles/road_crossing/m05_looks.h"

#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/core/assets/resources.h"
#include "game/puzzles/shared/skin_frames.h"

namespace game {

namespace {
const std::vector<SpritePtr> kNoSkin;
}  // namespace

void m05_customSkins::Awake() {
  if (!characters.empty()) enterCharacter = Random::Range(0, static_cast<int>(characters.size()));
  ApplyLevel();
}

void m05_customSkins::ApplyLevel() {
  // Without level data the search is made for level 0. When no entry matches, the scene keeps the
  // pictures it has.
  const int level = levelData ? levelData->level : 0;
  const PuzzleLevelLookup found = FindPuzzleLevel(puzzleHouseAndNature, &M05_HouseAndNature::puzzleLevels, level);
  if (!found) {
    Debug::Log("m05_customSkins: no houses and nature for level " + std::to_string(level));
    return;
  }
  if (!houses || !nature) {
    Debug::Log("m05_customSkins: the houses or nature picture is missing");
    return;
  }
  const M05_HouseAndNature& entry = puzzleHouseAndNature[static_cast<size_t>(found.entry)];
  houses->SetSprite(entry.houses);
  nature->SetSprite(entry.nature);
  if (!found.isNight) return;
  houses->SetColor(nightColorOverlay);
  nature->SetColor(nightColorOverlay);
  if (!nighttime) {
    Debug::Log("m05_customSkins: the night look is missing");
    return;
  }
  nighttime->gameObject()->SetActive(true);
}

const std::vector<SpritePtr>& m05_customSkins::ChosenSkin() const {
  if (enterCharacter < 0 || enterCharacter >= static_cast<int>(characters.size())) return kNoSkin;
  return characters[static_cast<size_t>(enterCharacter)].characterSprites;
}

void m05_changeSprites::LateUpdate() {
  if (customSkin) FollowSkinFrame(_image.get(), customSkin->ChosenSkin(), _spriteNo);
}

void m05_nighttime::Apply(bool night) {
  for (const Ref<GameObject>& go : listObjectNeedChangeColor) {
    if (!go) continue;
    // White is the neutral tint, so switching back to day shows the pictures in their own colours.
    if (auto* image = go->GetComponent<Image>()) image->SetColor(night ? kNightTint : Color::white());
  }
  // Not while its scene goes.
  if (!night && gameObject()->isBeingDestroyed()) return;
  for (const Ref<GameObject>& go : objectActive) {
    if (go) go->SetActive(night);
  }
}

void m05_setting::Start() {
  // Its own scene's: an older copy of the puzzle may still be unloading.
  Scene* own = gameObject()->scene();
  _nightMode = own ? own->Find(kNightModePath) : nullptr;
}

void m05_setting::Update() {
  if (grandfa && _animCharacter) {
    AnimatorControllerPtr walk = Resources::Load<AnimatorController>(kGrandfaController);
    // Assigned only when it differs, so the same controller is not set again on every frame.
    if (walk && _animCharacter->runtimeAnimatorController() != walk) _animCharacter->SetController(walk);
  }
  if (_nightMode) _nightMode->SetActive(enableNightMode);
  for (const Ref<GameObject>& light : _carLight) {
    if (light) light->SetActive(enableNightMode);
  }
  // An index outside the list, such as -1, selects nothing; this step only switches an object on
  // and leaves the others as they are.
  if (_selectNature >= 0 && _selectNature < static_cast<int>(_nature.size()) && _nature[static_cast<size_t>(_selectNature)]) {
    _nature[static_cast<size_t>(_selectNature)]->SetActive(true);
  }
}

void m05_randomPos::Update() {
  // x and y are drawn separately, so the spot can lie anywhere in the rectangle between the two
  // corners.
  randomPosition = {Random::Range(minX_minY.x, maxX_maxY.x), Random::Range(minX_minY.y, maxX_maxY.y)};
  transform()->SetPosition({randomPosition.x, randomPosition.y, 0});
}

}  // namespace game
