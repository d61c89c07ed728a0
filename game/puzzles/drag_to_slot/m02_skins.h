#pragma once
#include <vector>

#include "engine/core/assets/sprite.h"
#include "engine/ui/graphics/image.h"
#include "game/base/game_namespace.h"

namespace game {

// One car skin of the drag-to-slot puzzle.
struct Car {
  std::vector<SpritePtr> carSprites;
};

// On the object named "SETTING": the car skin, drawn uniformly when it first runs, so each load
// of the scene wears its own.
class m02_customSkins : public Behaviour {
 public:
  int enterCar = 0;
  std::vector<Car> cars;

  static constexpr const char* kObjectName = "SETTING";

 protected:
  void Start() override;
};

// An image that wears the chosen car: it finds "SETTING" in its own scene when it first runs,
// then shows sprite 0 of the chosen skin every frame. Without a skin it keeps its picture.
class m02_changeSprites : public Behaviour {
 public:
  Ref<Image> _image;
  Ref<m02_customSkins> customSkin;

 protected:
  void Awake() override { _image = GetComponent<Image>(); }
  void Start() override;
  void Update() override;
};

}  // namespace game
