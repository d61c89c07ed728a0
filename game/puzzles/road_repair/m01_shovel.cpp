/*
 * Carries a scoop of sand from tap to pour by handing flags between small components. A press
 * becomes a latched touch, the empty shovel turns it into a visible filled shovel and a running
 * sand pile, and contact with the hole raises the pour flag that the empty shovel later lowers.
 * The flags shared across objects are static, so those objects need no references to each other.
 */
#include "game/puzzles/road_repair/m01_shovel.h"

#include "game/foundation/helpers.h"
#include "game/puzzles/road_repair/m01_level_managers.h"

namespace game {

void m01_touch::Update() {
  if (!_isActived) return;
  _isActived = false;
  _touched = true;
}

void m01_activeShovel::Awake() {
  circleCld = GetComponent<CircleCollider2D>();
  touchScript = GetComponent<m01_touch>();
}

void m01_activeShovel::Update() {
  if (!m01_levelManagers::_startBtnDown) return;
  if (touchScript && touchScript->_touched) {
    if (circleCld) circleCld->SetEnabled(false);
    _isActived = true;
    if (_sandShovel) _sandShovel->SetActive(true);
    touchScript->_touched = false;
  }
  if (m01_shovelAnim::_poured) {
    StartCoroutine(AfterPour());
    m01_shovelAnim::_poured = false;
  }
}

Coroutine m01_activeShovel::AfterPour() {
  co_await Helpers::NewWaitForSeconds(kPourDelay);
  if (circleCld) circleCld->SetEnabled(true);
  if (_sandShovel) _sandShovel->SetActive(false);
}

void m01_sandAnim::Update() {
  if (m01_activeShovel::_isActived && _anim) _anim->SetFloat("speed", 1);
}

void m01_sandAnim::_checkSand() {
  // The flag must fall as well as the speed, or the next Update would set the speed back to 1.
  m01_activeShovel::_isActived = false;
  if (_anim) _anim->SetFloat("speed", 0);
}

const NamedOperations* m01_sandAnim::Operations() const {
  static const NamedOperations ops = NamedOperations::Of<m01_sandAnim>({{"_checkSand", &m01_sandAnim::_checkSand}});
  return &ops;
}

void m01_shovelAnim::Start() {
  _defaultPos = transform()->position();
  placed_ = true;
}

void m01_shovelAnim::OnDisable() {
  // Before Start has run, _defaultPos holds no real place, so an early disable leaves the object
  // where it is.
  if (placed_) transform()->SetPosition(_defaultPos);
}

void m01_shovelAnim::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag("hole")) return;
  if (_anim) _anim->SetBool("pouring", true);
  _poured = true;
}

}  // namespace game
