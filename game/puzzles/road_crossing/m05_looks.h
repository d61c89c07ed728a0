#pragma once
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/assets/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"
#include "game/puzzles/shared/puzzle_level_time.h"
#include "game/shared/delivery_data_transfer_obj.h"

namespace game {

class m05_nighttime;

// The road-crossing puzzle's looks: the walker's skin, the houses and nature by delivery level,
// the night look, the scene options and a jitter.

// One walker skin, frame by frame (sprites named "0", "1", ...).
struct Character {
  std::vector<SpritePtr> characterSprites;
};

// The houses and nature pictures of some delivery levels, each with its night mark.
struct M05_HouseAndNature {
  SpritePtr houses;
  SpritePtr nature;
  std::vector<PuzzleLevelTime> puzzleLevels;
};

// When created: draws the walker skin (0 grandma, 1 grandfa, 2 child), shows the level's houses
// and nature, and on a night level tints them `nightColorOverlay` and switches the night look
// on. A level no entry lists, or a missing picture, is logged and the rest skipped.
class m05_customSkins : public Behaviour {
 public:
  int enterCharacter = 0;
  std::vector<Character> characters;
  Ref<Image> houses;
  Ref<Image> nature;
  std::vector<M05_HouseAndNature> puzzleHouseAndNature;
  Ref<DeliveryDataTransferObj> levelData;
  Color nightColorOverlay{0.6f, 0.6f, 1, 1};
  Ref<m05_nighttime> nighttime;

  const std::vector<SpritePtr>& ChosenSkin() const;

 protected:
  void Awake() override;

 private:
  void ApplyLevel();
};

// The walker's picture in the chosen skin, frame by frame, after the animator.
class m05_changeSprites : public Behaviour {
 public:
  Ref<Image> _image;
  Ref<m05_customSkins> customSkin;
  int _spriteNo = 0;

 protected:
  void Awake() override { _image = GetComponent<Image>(); }
  void LateUpdate() override;
};

// The night look, on an object inactive in the scene: while on, the listed pictures are tinted
// kNightTint and the listed objects shown; white and hidden again when it goes off.
class m05_nighttime : public Behaviour {
 public:
  std::vector<Ref<GameObject>> listObjectNeedChangeColor;
  std::vector<Ref<GameObject>> objectActive;

  static constexpr Color kNightTint{0.6f, 0.6f, 1, 1};

 protected:
  void OnEnable() override { Apply(true); }
  void OnDisable() override { Apply(false); }

 private:
  void Apply(bool night);
};

// Scene options, every frame: the grandfather's walk for the walker when `grandfa` (bound only
// when it is not the walker's already: binding resets the animation); "/Canvas/nightMode" of
// its own scene and the car lights shown exactly when `enableNightMode`; the selected nature.
class m05_setting : public Behaviour {
 public:
  Ref<GameObject> _nightMode;
  std::vector<Ref<GameObject>> _carLight;
  bool enableNightMode = false;
  std::vector<Ref<GameObject>> _nature;
  int _selectNature = 0;
  Ref<Animator> _animCharacter;
  bool grandfa = false;

  static constexpr const char* kNightModePath = "/Canvas/nightMode";
  static constexpr const char* kGrandfaController = "grandfaController";

 protected:
  void Start() override;
  void Update() override;
};

// Every frame its object goes to a random world point in the box from `minX_minY` to
// `maxX_maxY` (both ends included).
class m05_randomPos : public Behaviour {
 public:
  Ref<RectTransform> rectf;
  Vector2 minX_minY;
  Vector2 maxX_maxY;
  Vector2 randomPosition;

 protected:
  void Start() override { rectf = GetComponent<RectTransform>(); }
  void Update() override;
};

}  // namespace game
