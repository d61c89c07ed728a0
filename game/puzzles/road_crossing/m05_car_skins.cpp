/*
 * Gives each road-crossing car a random skin and keeps its pictures matching it. The car raises
 * `_reachPointEnd` each lap, Update here answers with a new draw, and the body and lights images
 * read the result in LateUpdate.
 */
#include "game/puzzles/road_crossing/m05_car_skins.h"

#include "game/puzzles/road_crossing/m05_figures.h"
#include "game/puzzles/shared/skin_frames.h"

namespace game {

namespace {
const std::vector<SpritePtr> kNoSkin;
}  // namespace

void car_customSkin::Draw() {
  if (!m_cars.empty()) enterCar = Random::Range(0, static_cast<int>(m_cars.size()));
}

void car_customSkin::Start() {
  Draw();
  m_move = GetComponent<m05_car>();
}

void car_customSkin::Update() {
  if (!m_move || !m_move->_reachPointEnd) return;
  Draw();
  // Lowering the flag here makes one arrival cost one draw; left up, the skin would be drawn again
  // every frame.
  m_move->_reachPointEnd = false;
}

const std::vector<SpritePtr>& car_customSkin::ChosenSkin() const {
  if (enterCar < 0 || enterCar >= static_cast<int>(m_cars.size())) return kNoSkin;
  return m_cars[static_cast<size_t>(enterCar)].carSprites;
}

SpritePtr car_customSkin::ChosenLights() const {
  // Index 4 gives group 0 and index 5 gives group 1; a negative index also falls into group 1.
  const size_t group = enterCar >= 0 && enterCar <= kLastOfFirstLights ? 0 : 1;
  if (group >= lightCar.size() || lightCar[group].lightSprites.empty()) return nullptr;
  return lightCar[group].lightSprites.front();
}

void car_changeSprites::LateUpdate() {
  if (!_image || !customSkin) return;
  if (_isCar) {
    FollowSkinFrame(_image.get(), customSkin->ChosenSkin(), _spriteNo);
    return;
  }
  _spriteNo = SpriteNumber(_image->sprite().get());
  if (!_isLightCar) return;
  if (SpritePtr lights = customSkin->ChosenLights()) _image->SetSprite(lights);
}

}  // namespace game
