#pragma once
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/capsule_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/base/game_namespace.h"

namespace game {

class m05_levelManager;
class m05_move;

// The road-crossing puzzle's walker, cars and traffic light.

// The walker (tagged "character"): once the movers run it walks ("isMoving") at the straight
// distance from its first to its end point over the crossing time, at kVictorySpeed after its
// victory, and stands once hit. A car touching it before its victory is the defeat: the hit
// sound, the collider off, "isDead", and over `_timeTF` s a move to height `_recPosTF.y` and a
// fade. The first result stands: a car touching it after its victory changes nothing.
class m05_character : public Behaviour {
 public:
  Ref<AudioSource> m_audio;
  float _timeRequire = 0;
  Ref<Animator> _animator;
  Ref<CapsuleCollider2D> _capsuleCollider2D;
  Ref<CanvasGroup> _canvasGR;
  Vector2 _recPosTF;
  float _timeTF = 1;
  Ref<m05_levelManager> script_levelManager;
  Ref<m05_move> characterMoveScript;
  bool _defeat = false;
  bool _victory = false;

  static constexpr float kVictorySpeed = 3;
  static constexpr const char* kCarTag = "car";

  void OnCollisionEnter2D(const Collision2D& collision) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

// A car (tagged "car") on a one-way mover: a random speed in [_minSpeed, _maxSpeed]; from the
// second second on, at its end point it is put back at its first waypoint (`_reachPointEnd`
// raised for its skin). A press slows it to `_carSpeedWhenTourch`; each release gives it a new
// random speed kRecoverDelay later (none is cancelled). Touching the walker stops it.
class m05_car : public Behaviour {
 public:
  float _minSpeed = 80;
  float _maxSpeed = 160;
  Ref<Animator> _animator;
  float _carSpeedWhenTourch = 10;
  Ref<m05_move> carMoveScript;
  bool _reachPointEnd = false;

  static constexpr float kWrapDelay = 1;
  static constexpr float kRecoverDelay = 3;
  static constexpr const char* kCharacterTag = "character";

  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Coroutine Wrap();
  Coroutine Recover();
  float RandomSpeed() const;
};

// The traffic light, on its own timer from the scene's start: with T = `_trafficLightTime`,
// green ("switchLight_green") once less than a second of the cycle is left; the cycle starts
// over when less than T - 8 s is left, before that. The cars do not look at it.
class m05_trafficLight : public Behaviour {
 public:
  Ref<Animator> _animator;
  float _trafficLightTime = 12;
  float _totalTime = 0;

  static constexpr float kGreenWithin = 1;
  static constexpr float kCycle = 8;

 protected:
  void Awake() override { _animator = GetComponent<Animator>(); }
  void Start() override { _totalTime = _trafficLightTime; }
  void Update() override;
};

}  // namespace game
