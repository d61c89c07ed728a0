/*
 * Draws one car index on the settings object and has each image look it up again every frame, so
 * an image needs no signal when the draw happens.
 */
#include "game/puzzles/drag_to_slot/m02_skins.h"

namespace game {

void m02_customSkins::Start() {
  if (!cars.empty()) enterCar = Random::Range(0, static_cast<int>(cars.size()));
}

void m02_changeSprites::Start() {
  // Its own scene's: an older copy of the puzzle may still be unloading.
  Scene* own = gameObject()->scene();
  GameObject* setting = own ? own->Find(m02_customSkins::kObjectName) : nullptr;
  customSkin = setting ? setting->GetComponent<m02_customSkins>() : nullptr;
}

void m02_changeSprites::Update() {
  if (!_image || !customSkin) return;
  const std::vector<Car>& cars = customSkin->cars;
  const int chosen = customSkin->enterCar;
  // The index is tested for being negative before the cast to size_t, which would turn -1 into a
  // huge number.
  if (chosen < 0 || chosen >= static_cast<int>(cars.size()) || cars[static_cast<size_t>(chosen)].carSprites.empty()) return;
  _image->SetSprite(cars[static_cast<size_t>(chosen)].carSprites.front());
}

}  // namespace game
