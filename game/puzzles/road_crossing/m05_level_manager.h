#pragma once
#include "engine/render/particles/particle_system.h"
#include "game/base/game_namespace.h"

namespace game {

class m05_character;
class m05_defeatAnim;
class m05_move;
class m05_startAnim;
class m05_victoryAnim;

// The road-crossing rules. Each frame, from the start press on, a game check starts; a raised
// `_victory` or `_defeat` of the walker starts its result routine, which kResultDelay later
// enables the victory or defeat animator (all three are on this object).
// A game check waits kCheckDelay, then sets every mover going, counts the crossing time down
// while the walker is unhit, and, the walker within kArrival of its mover's end point in the
// x-y plane, raises its `_victory` and plays `_effect`. The countdown is a display only.
class m05_levelManager : public Behaviour {
 public:
  Ref<m05_character> script_Character;
  Ref<m05_move> script_CharacterMove;
  float _timeToCross = 10;  // above 0
  Ref<ParticleSystem> _effect;
  int i_timeToCross = 0;
  bool _gameStarted = false;
  Ref<m05_startAnim> m_startAnim;
  Ref<m05_victoryAnim> m_victoryAnim;
  Ref<m05_defeatAnim> m_defeatAnim;

  static constexpr float kCheckDelay = 1;
  static constexpr float kResultDelay = 2;
  static constexpr float kArrival = 0.01f;

  // The start button: raises the start and enables the start animator.
  void _startGameButtonDown();

  const NamedOperations* Operations() const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Coroutine GameCheck();
  Coroutine ShowResult(bool victory);
};

// The distance between two points in the x-y plane.
float PlaneDistance(Vector3 a, Vector3 b);
// The mover's end point (`_points[_thatPointIs]`); its own position when it has none.
Vector3 EndPointOf(const m05_move& move);

}  // namespace game
