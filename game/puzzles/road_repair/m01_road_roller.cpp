/*
 * Mirrors the drag state into the animator and turns contact with the hole into a pass flag for
 * the level manager.
 */
#include "game/puzzles/road_repair/m01_road_roller.h"

namespace game {

void m01_roadRoller1::Awake() {
  _animator = GetComponent<Animator>();
  polyColli = GetComponent<PolygonCollider2D>();
  moveObject = GetComponent<m01_moveObject>();
  m_audio = GetComponent<AudioSource>();
}

void m01_roadRoller1::Update() {
  if (_animator && moveObject) _animator->SetBool("isMoving", moveObject->_isDragging);
}

void m01_roadRoller1::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->gameObject()->CompareTag("hole")) return;
  // A bool, not a count: entries before the level manager next reads it make one pass.
  _isRolled = true;
  if (m_audio) m_audio->Play();
}

}  // namespace game
