#pragma once
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/box_collider2d.h"
#include "game/base/game_namespace.h"

namespace game {

// The drag-to-slot puzzle's pieces and slots. A slot reacts the moment a piece carrying its tag
// touches it, while the piece is still held; a released piece always springs back.

// A piece: follows the pointer while pressed and goes back to where it was created on release.
class m02_moveObject : public Behaviour {
 public:
  bool _isDragging = false;
  Vector3 defaultPosition;

  void OnMouseDown() override { _isDragging = true; }
  void OnMouseUp() override;

 protected:
  void Awake() override { defaultPosition = transform()->position(); }
  void Update() override;
  // A hidden piece hears no release.
  void OnDisable() override;
};

// An intermediate slot. A matching piece hides `_gameObjectDective` (the slot itself, or an
// object holding it); the slot's component going off with it shows `_gameObjectActive` and
// switches `_boxCollider2d` on, which opens the next stage. Slots chain that way into stages.
class m02_checkCorrect : public Behaviour {
 public:
  std::string _tag;
  Ref<GameObject> _gameObjectActive;    // shown when the slot is done
  Ref<GameObject> _gameObjectDective;   // hidden on a match
  Ref<BoxCollider2D> _boxCollider2d;    // switched on when the slot is done

  void OnTriggerEnter2D(Collider2D* other) override;

 protected:
  void OnDisable() override;
};

// The final slot: a matching piece sets `_isCorrected` for good. From then on, every frame, the
// completion routine starts (its animator enabled, and kHideDelay later `_gameObjectDective`
// hidden) and its audio source is enabled, which plays its clip.
class m02_checkVictory : public Behaviour {
 public:
  Ref<AudioSource> m_audio;
  std::string _tag;
  bool _isCorrected = false;
  std::vector<Ref<GameObject>> _gameObjectDective;
  Ref<Animator> _anim;  // disabled in the scene

  static constexpr float kHideDelay = 1.5f;

  void OnTriggerEnter2D(Collider2D* other) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Coroutine Complete();
};

// Whether a contact's other side carries the tag.
bool CarriesTag(const Collider2D* other, const std::string& tag);

}  // namespace game
