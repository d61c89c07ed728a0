#pragma once
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "game/puzzles/road_repair/m01_move_object.h"

namespace game {

// The road roller: its bool "isMoving" follows the drag, and its trigger (off until the hole is
// full) entering the object tagged "hole" raises the class-wide pass flag and plays its sound.
// The level manager lowers the flag when it counts the pass.
class m01_roadRoller1 : public Behaviour {
 public:
  Ref<Animator> _animator;
  Ref<PolygonCollider2D> polyColli;
  Ref<m01_moveObject> moveObject;
  Ref<AudioSource> m_audio;
  static inline bool _isRolled = false;

  void OnTriggerEnter2D(Collider2D* other) override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
