#pragma once
#include <vector>

#include "engine/physics2d/collider2d.h"
#include "game/base/game_namespace.h"

namespace game {

// The robber puzzle's timing bar: a marker sliding over it, a target zone on it, a tap button.
// Within a frame the marker runs before the tap button, which lowers the tap, and the zone
// before the robber, which lowers the hit flag.
inline constexpr int kM04BarOrder = -10;

class m04_tapCheck;

// The marker, from the scene load on: every frame it slides towards `_endPoint` at
// `_currentSpeed` and, within kArrival of it, jumps back to `_startPoint`; a tap while it is in
// the zone (a collider tagged "point") throws: the baton is shown, the marker stops, `_isFlying`
// is raised, and kRecovery later the marker runs again, the baton is hidden and its collider
// switched back on. A tap outside the zone does nothing.
class m04_checkCorrect : public Behaviour {
 public:
  Ref<GameObject> _startPoint;
  Ref<GameObject> _endPoint;
  float _speed = 300;
  float _currentSpeed = 0;
  bool _correctPointTouch = false;
  Ref<m04_tapCheck> tapCheckScript;
  Ref<GameObject> batonFly;

  static inline bool _isFlying = false;  // a throw started; the grandmother lowers it

  static constexpr float kArrival = 0.01f;
  static constexpr float kRecovery = 1.5f;
  static constexpr const char* kZoneTag = "point";

  int ExecutionOrder() const override { return kM04BarOrder; }
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D*) override { _correctPointTouch = false; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Coroutine Recover();
};

// The tap button: `_down` raises the tap, which lasts until its own next frame step.
class m04_tapCheck : public Behaviour {
 public:
  bool isTapping = false;

  void _down() { isTapping = true; }

  const NamedOperations* Operations() const override;

 protected:
  void Update() override { isTapping = false; }
};

// The target zone (tagged "point"): every frame while a hit stands it jumps to one of its
// places, drawn uniformly (the same one may come again).
class m04_randomCorrectPoint : public Behaviour {
 public:
  std::vector<Ref<GameObject>> points;

  int ExecutionOrder() const override { return kM04BarOrder; }

 protected:
  void Update() override;
};

}  // namespace game
