#pragma once
#include "engine/anim/animator.h"
#include "engine/physics2d/circle_collider2d.h"
#include "game/base/game_namespace.h"

namespace game {

// Filling the shovel and pouring, in the road-repair puzzle.
//   tap      - a press on the empty shovel latches m01_touch::_touched; once the puzzle has
//              started, m01_activeShovel takes it: its tap area goes off, the filled shovel shows
//              and the sand pile plays once (m01_activeShovel::_isActived until the pile's clip
//              calls _checkSand);
//   pour     - the filled shovel's trigger meeting the object tagged "hole" raises the class-wide
//              m01_shovelAnim::_poured; the level manager counts it and the hole plays once in
//              the next frame, then m01_activeShovel lowers it and, kPourDelay later, hides the
//              filled shovel (which goes back where it started) and opens the tap area again.
// Animator parameters: the sand pile's float "speed", the filled shovel's bool "pouring".

// A press latch on the empty shovel.
class m01_touch : public Behaviour {
 public:
  bool _isActived = false;  // a press is held
  bool _touched = false;    // latched by a press; cleared by m01_activeShovel

  void OnMouseDown() override { _isActived = true; }
  void OnMouseUp() override { _isActived = false; }

 protected:
  void Update() override;
};

// The empty shovel at the sand pile.
class m01_activeShovel : public Behaviour {
 public:
  Ref<CircleCollider2D> circleCld;  // the tap area
  Ref<GameObject> _sandShovel;      // the filled shovel, hidden at first
  Ref<m01_touch> touchScript;
  static inline bool _isActived = false;  // from a tap until the sand pile's clip step ends

  static constexpr float kPourDelay = 0.5f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Coroutine AfterPour();
};

// The sand pile: plays while the shovel is being filled.
class m01_sandAnim : public Behaviour {
 public:
  Ref<Animator> _anim;

  // Animation event where a step of the pile's clip ends: the filling is over.
  void _checkSand();

  const NamedOperations* Operations() const override;

 protected:
  void Awake() override { _anim = GetComponent<Animator>(); }
  void Update() override;
};

// The filled shovel: pours on touching the hole.
class m01_shovelAnim : public Behaviour {
 public:
  Ref<Animator> _anim;
  Vector3 _defaultPos;  // where it stood when its start step ran
  static inline bool _poured = false;

  void OnTriggerEnter2D(Collider2D* other) override;

 protected:
  void Awake() override { _anim = GetComponent<Animator>(); }
  void Start() override;
  // Hidden: back to where it started.
  void OnDisable() override;

 private:
  bool placed_ = false;
};

}  // namespace game
