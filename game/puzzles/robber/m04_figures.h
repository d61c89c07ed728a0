#pragma once
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "game/base/game_namespace.h"

namespace game {

class m05_move;

// The robber puzzle's figures: the baton, the robber and the grandmother who throws it.

// The baton, hidden until a throw shows it: it flies from `startPoints` to `correctPoints` in
// `_time` s and rests there until the marker hides it, which puts it back at the start. Meeting
// the robber (tagged "robber") counts one hit and switches its trigger off until the marker's
// recovery switches it on again, so one throw hits once. It vanishes at a win.
class m04_batonFly : public Behaviour {
 public:
  Ref<GameObject> startPoints;
  Ref<GameObject> correctPoints;
  float _time = 0.4f;  // above 0
  Ref<Animator> _anim;   // bool "isDisappearing"
  Ref<AudioSource> m_audio;

  static inline bool _robberHurt = false;  // a hit; the zone reads it, the robber lowers it
  static inline int _currentHit = 0;
  static inline Ref<PolygonCollider2D> plgcld;  // the baton's trigger, for the marker to reset

  static constexpr const char* kRobberTag = "robber";

  void OnTriggerEnter2D(Collider2D* other) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
};

// The robber (tagged "robber") runs along his mover's path. A hit plays "hit" and stops him for
// kHitStop s; at a win he stops and falls; at a loss he strolls on at kStrollSpeed.
class m04_robber : public Behaviour {
 public:
  Ref<Animator> _anim;
  Ref<m05_move> m_speed;
  float _defaultSpeed = 0;

  static constexpr float kHitStop = 0.3f;
  static constexpr float kStrollSpeed = 0.1f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Coroutine RunOn();
};

// The grandmother: plays "hit" (her throw, whose clip calls `_activeBonk` for the bonk) at each
// throw; at a win she runs on at kRunSpeed and, within kReach of the robber in the x-y plane,
// stops, hides him and plays "hitRobber".
class m04_grandma : public Behaviour {
 public:
  Ref<Animator> _anim;
  Ref<m05_move> m_move;
  Ref<AudioSource> m_audio;
  Ref<GameObject> m_robber;

  static constexpr float kRunSpeed = 3;
  static constexpr float kReach = 0.01f;

  void _activeBonk();

  const NamedOperations* Operations() const override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
