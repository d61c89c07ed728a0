#pragma once
#include "engine/render/particles/particle_system.h"
#include "game/base/game_namespace.h"

namespace game {

class m01_defeatAnim;
class m01_roadRoller1;
class m01_startAni;
class m01_victoryAnim;

// The road-repair puzzle's class-wide flags are read in the frame after they are raised, and
// their readers (the level manager and the hole) must run before the shovel that lowers the pour
// flag, so that every pour is counted once and animated once.
inline constexpr int kM01ReaderOrder = -10;

// The road-repair rules. Nothing counts before the start button. Each frame from then on:
//   1. the countdown runs while time is left (>= 0) and passes are missing;
//   2. time below zero is a defeat; its result routine starts every frame from then on;
//   3. a pour (m01_shovelAnim::_poured) counts while pours are missing; the last one clears the
//      sand pile, the empty shovel and the fence kClearDelay later and switches the roller's
//      trigger on (the pour flag is lowered by the shovel);
//   4. a pass (m01_roadRoller1::_isRolled) counts while passes are missing and is lowered; the
//      last one with time left (> 0) wins: the win effect plays, the waypoint movers start, the
//      roller's trigger goes off, the hole goes and the victory routine starts, once.
// So a last pass in the frame the time runs out loses. A result routine shows its panel
// kResultDelay later; the panel shows once. The start step clears the start flag and, so that
// nothing of a lost play carries into the next, the pour, pass and shovel flags too. The three
// animators are found on this object.
class m01_levelManagers : public Behaviour {
 public:
  int _sandRequired = 3;
  int _countSand = 0;
  int _rollRequired = 4;  // at least 1
  int _countRoll = 0;
  float _timeRequired = 30;
  float _countTime = 0;  // seconds left
  Ref<GameObject> _sand;
  Ref<GameObject> _shovel;
  Ref<GameObject> _fence;
  Ref<m01_roadRoller1> roadRollerScript;
  bool _victory = false;
  bool _defeat = false;
  Ref<GameObject> _hole;
  static inline bool _startBtnDown = false;
  Ref<m01_startAni> m_startAnim;
  Ref<m01_victoryAnim> m_victoryAnim;
  Ref<m01_defeatAnim> m_defeatAnim;
  Ref<ParticleSystem> _winEffect;

  static constexpr float kClearDelay = 0.5f;
  static constexpr float kResultDelay = 2;

  // The start button: raises the start flag and enables the start animator.
  void _startBtn();

  int ExecutionOrder() const override { return kM01ReaderOrder; }
  const NamedOperations* Operations() const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void _CountPour();
  void _CountPass();
  void SetRollerTrigger(bool on);
  Coroutine ShowResult(bool victory);
};

}  // namespace game
