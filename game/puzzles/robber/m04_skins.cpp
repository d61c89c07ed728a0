/*
 * Picks a background and a character skin when the settings object is created and dresses the
 * scene's images in them. The choice is made in Awake and read in Start, so it is ready when the
 * images ask. Animated characters go on looking up their frame after each animation step; the
 * other images are set once.
 */
#include "game/puzzles/robber/m04_skins.h"

#include "game/puzzles/shared/skin_frames.h"

namespace game {

namespace {
// ChosenSkin returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<SpritePtr> kNoSkin;
}  // namespace

const std::vector<SpritePtr>& m04_customSkins::ChosenSkin() const {
  // With two skins, 0 and 1 pass while -1 and 2 give the empty skin. An empty `characters` always
  // ends here.
  if (enterCharacter < 0 || enterCharacter >= static_cast<int>(characters.size())) return kNoSkin;
  return characters[static_cast<size_t>(enterCharacter)].characterSprites;
}

SpritePtr m04_customSkins::CharacterSprite(int n) const { return SkinFrame(ChosenSkin(), n); }

void m04_customSkins::Awake() {
  enterBg = ChooseBackground(background, dataLevel.get(), nightMode.get());
  if (!characters.empty()) enterCharacter = Random::Range(0, static_cast<int>(characters.size()));
}

void m04_changeSprites::Start() {
  if (_sprite && customSkin) {
    if (_bg && customSkin->enterBg) _sprite->SetSprite(customSkin->enterBg);
    if (_weapon) {
      if (SpritePtr weapon = customSkin->CharacterSprite(m04_Character::kWeaponSprite)) _sprite->SetSprite(weapon);
    }
  }
  if (!_character) {
    SetEnabled(false);
    return;
  }
  // Called directly so the chosen skin is applied already in the start step.
  LateUpdate();
}

void m04_changeSprites::LateUpdate() {
  if (customSkin) FollowSkinFrame(_sprite.get(), customSkin->ChosenSkin(), _spriteNo);
}

void m04UI_changeSprites::Start() {
  // Its own scene's: an older copy of the puzzle may still be unloading.
  Scene* own = gameObject()->scene();
  GameObject* setting = own ? own->Find(m04_customSkins::kObjectName) : nullptr;
  customSkin = setting ? setting->GetComponent<m04_customSkins>() : nullptr;
  if (!_image || !customSkin) return;
  // `_character` wins when both are set. With neither, -1 names no sprite and the image keeps its
  // picture.
  const int which = _character ? m04_Character::kUiSprite : _weapon ? m04_Character::kWeaponSprite : -1;
  if (SpritePtr sprite = customSkin->CharacterSprite(which)) _image->SetSprite(sprite);
}

void m04_changeColor::Tint(Color color) {
  for (const Ref<GameObject>& go : listObjectNeedChangeColor) {
    // Empty entries and objects without an Image are skipped, so one gap does not stop the rest.
    if (!go) continue;
    if (auto* image = go->GetComponent<Image>()) image->SetColor(color);
  }
}

}  // namespace game
