/*
 * Moves dragged pieces and lets tagged contacts drive the puzzle forward. An intermediate slot
 * passes control on through its own disabling: the contact hides an object, and OnDisable then
 * opens the next stage. The final slot instead latches a flag that its Update acts on and the
 * level manager reads.
 */
#include "game/puzzles/drag_to_slot/m02_pieces.h"

#include "game/foundation/helpers.h"
#include "game/puzzles/shared/pointer_drag.h"

namespace game {

bool CarriesTag(const Collider2D* other, const std::string& tag) {
  return other && other->gameObject()->CompareTag(tag);
}

void m02_moveObject::Update() {
  if (!_isDragging) return;
  const Vector2 d = PointerOffset(*transform());
  transform()->Translate({d.x, d.y, 0});
}

void m02_moveObject::OnMouseUp() {
  _isDragging = false;
  transform()->SetPosition(defaultPosition);
}

void m02_moveObject::OnDisable() {
  // Hiding a piece while it is held runs the release by hand; otherwise it would come back still
  // dragging and away from its start position.
  if (_isDragging) OnMouseUp();
}

void m02_checkCorrect::OnTriggerEnter2D(Collider2D* other) {
  if (CarriesTag(other, _tag) && _gameObjectDective) _gameObjectDective->SetActive(false);
}

void m02_checkCorrect::OnDisable() {
  // Not while its scene goes: the next stage belongs to a play that is over.
  if (gameObject()->isBeingDestroyed()) return;
  if (_gameObjectActive) _gameObjectActive->SetActive(true);
  if (_boxCollider2d) _boxCollider2d->SetEnabled(true);
}

void m02_checkVictory::Awake() {
  m_audio = GetComponent<AudioSource>();
  _anim = GetComponent<Animator>();
}

void m02_checkVictory::OnTriggerEnter2D(Collider2D* other) {
  if (CarriesTag(other, _tag)) _isCorrected = true;
}

void m02_checkVictory::Update() {
  if (!_isCorrected) return;
  StartCoroutine(Complete());
  if (m_audio) m_audio->SetEnabled(true);
}

Coroutine m02_checkVictory::Complete() {
  if (_anim) _anim->SetEnabled(true);
  co_await Helpers::NewWaitForSeconds(kHideDelay);
  for (const Ref<GameObject>& go : _gameObjectDective) {
    if (go) go->SetActive(false);
  }
}

}  // namespace game
