#pragma once
#include <vector>

#include "engine/core/assets/sprite.h"
#include "engine/ui/graphics/image.h"
#include "game/base/game_namespace.h"

namespace game {

class m05_car;

// One road-crossing car skin, frame by frame (sprites named "0", "1", ...).
struct _Car {
  std::vector<SpritePtr> carSprites;
};

// The lights picture of a group of car skins.
struct _lightCars {
  std::vector<SpritePtr> lightSprites;
};

// Beside each car's m05_car: a skin drawn uniformly when it first runs, and a new one each lap
// (each time the car is put back to its first waypoint).
class car_customSkin : public Behaviour {
 public:
  int enterCar = 0;
  std::vector<_Car> m_cars;
  std::vector<_lightCars> lightCar;  // at least two
  Ref<m05_car> m_move;

  // Skins up to this one wear the first lights picture, the others the second.
  static constexpr int kLastOfFirstLights = 4;

  const std::vector<SpritePtr>& ChosenSkin() const;
  // The lights picture of the chosen skin's group; none when the table lacks it.
  SpritePtr ChosenLights() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Draw();
};

// A car's body (`_isCar`: the chosen skin's frame of the shown sprite's number) or its lights
// (`_isLightCar`), every frame after the animator.
class car_changeSprites : public Behaviour {
 public:
  Ref<Image> _image;
  Ref<car_customSkin> customSkin;
  bool _isCar = false;
  bool _isLightCar = false;
  int _spriteNo = 0;

 protected:
  void Awake() override { _image = GetComponent<Image>(); }
  void LateUpdate() override;
};

}  // namespace game
