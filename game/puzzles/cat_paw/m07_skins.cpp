/*
 * Draws one index per skin group in Awake, which the sprite changers read in Start, so all
 * pictures using the same skin object agree. Still pictures are set once and their changer then
 * switches itself off, while the cat's stays enabled and follows the chosen skin every frame in
 * LateUpdate.
 */
#include "game/puzzles/cat_paw/m07_skins.h"

#include "game/puzzles/shared/skin_frames.h"

namespace game {

namespace {
// Lets ChosenCat return a reference even when there is no cat to choose.
const std::vector<SpritePtr> kNoSkin;

// An empty list also draws 0, which is no valid index there, so readers must check the range.
int Draw(size_t count) { return count == 0 ? 0 : Random::Range(0, static_cast<int>(count)); }

SpritePtr At(const std::vector<SpritePtr>& list, int index) { return SkinFrame(list, index); }
}  // namespace

void m07_customSkins::Awake() {
  enterCat = Draw(cats.size());
  enterFood = Draw(food.size());
  enterBg = Draw(background.size());
  enterTable = Draw(tables.size());
}

const std::vector<SpritePtr>& m07_customSkins::ChosenCat() const {
  if (enterCat < 0 || enterCat >= static_cast<int>(cats.size())) return kNoSkin;
  return cats[static_cast<size_t>(enterCat)].catSprites;
}

void m07_changeSprites::Start() {
  if (targetSprite == M07_SpriteChange::cat) return;
  SpritePtr sprite;
  if (customSkin) {
    switch (targetSprite) {
      case M07_SpriteChange::catHand:
        // The paw uses the cat's index, so hand entries must stand in the order of the cats; an
        // index past the end of hand leaves the picture as it was.
        if (customSkin->enterCat >= 0 && customSkin->enterCat < static_cast<int>(customSkin->hand.size())) {
          sprite = At(customSkin->hand[static_cast<size_t>(customSkin->enterCat)].handSprite, 0);
        }
        break;
      case M07_SpriteChange::food: sprite = At(customSkin->food, customSkin->enterFood); break;
      case M07_SpriteChange::background: sprite = At(customSkin->background, customSkin->enterBg); break;
      case M07_SpriteChange::table: sprite = At(customSkin->tables, customSkin->enterTable); break;
      case M07_SpriteChange::cat: break;
    }
  }
  if (_image && sprite) _image->SetSprite(sprite);
  SetEnabled(false);
}

void m07_changeSprites::LateUpdate() {
  if (targetSprite == M07_SpriteChange::cat && customSkin) FollowSkinFrame(_image.get(), customSkin->ChosenCat(), _spriteNo);
}

}  // namespace game
