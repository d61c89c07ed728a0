#pragma once
#include <vector>

#include "engine/core/object/game_object.h"
#include "engine/physics2d/collider2d.h"
#include "game/base/game_namespace.h"

namespace game {

// A paw's tap: a press on its collider raises `_isActive`; the paw lowers it.
class m07_pointMouseDown : public Behaviour {
 public:
  bool _isActive = false;

  void OnMouseDown() override { _isActive = true; }
};

// A paw, sent out by the level manager: it creeps from its resting point (points[0]) to the
// food (the last point) at its own random speed. Tapped, it shows its hit effect for
// `_timeDisappearEffect` s and runs back at kTappedFactor x its speed; at its target it goes
// (deactivated, back at rest, ready again). Its trigger meeting the food (tagged "food") is the
// defeat: from then it runs back at kDefeatFactor x with the food. After a victory untapped
// paws stand still.
class m07_handMove : public Behaviour {
 public:
  std::vector<Ref<GameObject>> points;
  int _maxLength = 0;
  int i = 0;
  float _speed = 0;
  float _saveSpeed = 0;
  float _minSpeed = 60;
  float _maxSpeed = 100;
  Ref<GameObject> _effectHit;
  float _timeDisappearEffect = 0.5f;
  float _saveTime = 0;
  Ref<m07_pointMouseDown> _checkMouse;
  Ref<GameObject> _food;

  static constexpr float kTappedFactor = 5;
  static constexpr float kDefeatFactor = 10;
  static constexpr float kArrival = 0.01f;
  static constexpr const char* kFoodPath = "/Canvas/background/table/food";
  static constexpr const char* kFoodTag = "food";

  void OnTriggerEnter2D(Collider2D* other) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  Vector3 PointAt(int index) const;
};

}  // namespace game
