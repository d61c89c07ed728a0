/*
 * Plays the hole's clip from the class-wide pour flag and fades the hole as rollers enter it,
 * taking the number of passes from the level manager.
 */
#include "game/puzzles/road_repair/m01_hole_anim.h"

#include "game/puzzles/road_repair/m01_shovel.h"

namespace game {

void m01_holeAnim::Awake() {
  _anim = GetComponent<Animator>();
  _imageAlpha = GetComponent<CanvasGroup>();
}

void m01_holeAnim::Update() {
  if (m01_shovelAnim::_poured && _anim) _anim->SetFloat("speed", 1);
}

void m01_holeAnim::_checkShovel() {
  if (_anim) _anim->SetFloat("speed", 0);
}

void m01_holeAnim::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag("roller") || !lvmngScript) return;
  // With _rollRequired 4 the alpha goes 1, 0.75, 0.5, 0.25, 0; a required count of zero would
  // divide by zero.
  _alphaColor -= 1.0f / static_cast<float>(lvmngScript->_rollRequired);
  if (_imageAlpha) _imageAlpha->SetAlpha(_alphaColor);
}

const NamedOperations* m01_holeAnim::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<m01_holeAnim>({{"_checkShovel", &m01_holeAnim::_checkShovel}});
  return &ops;
}

}  // namespace game
