#pragma once
#include <vector>

#include "engine/core/assets/sprite.h"
#include "engine/ui/graphics/image.h"
#include "game/base/game_namespace.h"
#include "game/puzzles/shared/puzzle_backgrounds.h"

namespace game {

// One character skin of the robber puzzle, frame by frame: sprite kUiSprite is what interface
// images show, kWeaponSprite the weapon; each sprite is named by its index ("0", "1", ...).
struct m04_Character {
  std::vector<SpritePtr> characterSprites;

  static constexpr int kUiSprite = 4;
  static constexpr int kWeaponSprite = 7;
  static constexpr int kMinSprites = 8;
};

// On the object named "SETTING": the background and night look by delivery level, as
// customBackground chooses them, and a character skin drawn uniformly, both when created.
// The first two skins are grandma and grandfa.
class m04_customSkins : public Behaviour {
 public:
  Ref<DeliveryDataTransferObj> dataLevel;
  Ref<GameObject> nightMode;
  SpritePtr enterBg;
  std::vector<PuzzleBackgrounds> background;
  int enterCharacter = 0;
  std::vector<m04_Character> characters;

  static constexpr const char* kObjectName = "SETTING";

  // The chosen skin's sprites, and its sprite n (none when it has no such sprite).
  const std::vector<SpritePtr>& ChosenSkin() const;
  SpritePtr CharacterSprite(int n) const;

 protected:
  void Awake() override;
};

// A picture of the robber puzzle that wears the choice: `_bg` shows the background, `_weapon`
// the skin's weapon (both set: the weapon), once when it first runs. `_character` follows its
// own animation: every frame, after the animator, it shows the chosen skin's frame of the number
// in the shown sprite's name (FollowSkinFrame). Without `_character` it stops after its first run.
class m04_changeSprites : public Behaviour {
 public:
  Ref<Image> _sprite;
  Ref<m04_customSkins> customSkin;
  bool _character = false;
  bool _bg = false;
  bool _weapon = false;
  int _spriteNo = 0;

 protected:
  void Awake() override { _sprite = GetComponent<Image>(); }
  void Start() override;
  void LateUpdate() override;
};

// An interface image showing the chosen skin's sprite kUiSprite (`_character`) or its weapon
// (`_weapon`), set when it first runs from "SETTING" of its own scene.
class m04UI_changeSprites : public Behaviour {
 public:
  Ref<Image> _image;
  Ref<m04_customSkins> customSkin;
  bool _character = false;
  bool _weapon = false;

 protected:
  void Awake() override { _image = GetComponent<Image>(); }
  void Start() override;
};

// The night tint: while enabled the listed pictures are tinted kNightTint, and white again when
// disabled. On the night look's object it follows that look.
class m04_changeColor : public Behaviour {
 public:
  std::vector<Ref<GameObject>> listObjectNeedChangeColor;

  static constexpr Color kNightTint{0.6f, 0.6f, 1, 1};

 protected:
  void OnEnable() override { Tint(kNightTint); }
  void OnDisable() override { Tint(Color::white()); }

 private:
  void Tint(Color color);
};

}  // namespace game
