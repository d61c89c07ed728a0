#pragma once
#include <vector>

#include "engine/core/assets/sprite.h"
#include "engine/ui/graphics/image.h"
#include "game/base/game_namespace.h"

namespace game {

// One cat skin, frame by frame (sprites named "0", "1", ...).
struct Cat {
  std::vector<SpritePtr> catSprites;
};

// The paw skin of one cat; its first sprite is shown.
struct Hand {
  std::vector<SpritePtr> handSprite;
};

// The cat-paw puzzle's looks, each drawn uniformly and independently when created: the cat (and
// its paws, `hand` in the order of `cats`), the food, the background and the table.
class m07_customSkins : public Behaviour {
 public:
  int enterCat = 0;
  int enterBg = 0;
  int enterFood = 0;
  int enterTable = 0;
  std::vector<Cat> cats;
  std::vector<Hand> hand;
  std::vector<SpritePtr> food;
  std::vector<SpritePtr> background;
  std::vector<SpritePtr> tables;

  const std::vector<SpritePtr>& ChosenCat() const;

 protected:
  void Awake() override;
};

enum class M07_SpriteChange { catHand = 0, cat = 1, food = 2, background = 3, table = 4 };

// A picture wearing the drawn look: set once when it first runs, or, for the cat, the drawn
// skin's frame of the shown sprite's number every frame after the animator.
class m07_changeSprites : public Behaviour {
 public:
  Ref<Image> _image;
  Ref<m07_customSkins> customSkin;
  int _spriteNo = 0;
  M07_SpriteChange targetSprite = M07_SpriteChange::cat;

 protected:
  void Awake() override { _image = GetComponent<Image>(); }
  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
