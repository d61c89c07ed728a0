#pragma once
#include "engine/anim/animator.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/puzzles/road_repair/m01_level_managers.h"

namespace game {

// The hole: its clip plays once per pour (float "speed" is 1 while the pour flag stands, 0 again
// when the clip calls _checkShovel), and each roller entering its trigger (tagged "roller")
// fades it by 1 / _rollRequired of the level manager, so it is gone after the last pass. It runs
// before the shovel that lowers the pour flag.
class m01_holeAnim : public Behaviour {
 public:
  Ref<Animator> _anim;
  Ref<CanvasGroup> _imageAlpha;
  float _alphaColor = 1;
  Ref<m01_levelManagers> lvmngScript;

  // Animation event where a step of the hole's clip ends.
  void _checkShovel();

  void OnTriggerEnter2D(Collider2D* other) override;

  int ExecutionOrder() const override { return kM01ReaderOrder; }
  const NamedOperations* Operations() const override;

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
