#pragma once
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect/rect_transform.h"
#include "game/base/game_namespace.h"

namespace game {

class m05_move;
class m07_levelManager;

// The cat behind the table: it stands for `_timeIdle` s with its tail hidden, then walks its
// mover's waypoints as long with its tail shown ("showTail"), and so on. At a defeat it plays
// "happy" and shows `_happyMotion`, at a victory "angry" and `_angryMotion`; the phase then
// stops counting (a cat out walking walks on). `_meomeoSound` is an event of its clips.
class m07_catMove : public Behaviour {
 public:
  Ref<AudioSource> m_audio;
  Ref<Animator> _anim;
  Ref<m05_move> m_moveSpeed;
  float _timeIdle = 2;
  float _saveTime = 0;
  float _saveSpeed = 0;
  Ref<GameObject> _happyMotion;
  Ref<GameObject> _angryMotion;

  void _meomeoSound();

  const NamedOperations* Operations() const override;

 protected:
  void Start() override;
  void Update() override;
};

// Enabled by each game step: the hint board away, the start button to its playing size and
// place; every frame the countdown label from `i_currentGameTime`.
class m07_startAnim : public Behaviour {
 public:
  Ref<RectTransform> rect_hintBoard;
  Ref<RectTransform> rect_startBtn;
  Ref<Text> text_startBtn;
  Vector2 pos_startBtn;
  Ref<m07_levelManager> levelManager;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
