#pragma once
#include "engine/core/object/game_object.h"
#include "game/base/game_namespace.h"

namespace game {

class m04_defeatAnim;
class m04_startAnim;
class m04_victoryAnim;
class m04_winEffect;
class playAgain;

// The robber puzzle's rules. Each frame, in this order: from the start press on a game check
// starts (below); a raised `_victory` or `_defeat` starts its result routine, which kResultDelay
// later enables the victory or defeat animator.
// A game check enables the start animator, waits kCheckDelay, shows the tap button, and then:
// with time left it counts the frame time down (not after a win) and wins once the baton's hit
// count reached `_requireHit` (win effect, `_barUI` destroyed); with no time left it loses
// (`m_playAgain` enabled, `_barUI` destroyed). `i_requireTime` is the time left, truncated.
// The start step lowers the start and result flags and the throw flags and count of the last
// play: they are class-wide and outlive the scene.
class m04_levelManager : public Behaviour {
 public:
  float _requireTime = 20;
  int i_requireTime = 0;
  int _requireHit = 3;
  Ref<m04_startAnim> m_startAnim;
  Ref<m04_victoryAnim> m_victoryAnim;
  Ref<m04_defeatAnim> m_defeatAnim;
  Ref<m04_winEffect> m_winEffect;
  Ref<playAgain> m_playAgain;
  Ref<GameObject> _barUI;         // destroyed at either result
  Ref<GameObject> _btnCheckDown;  // the tap button, shown by the first game check

  static inline bool _gameStart = false;
  static inline bool _victory = false;
  static inline bool _defeat = false;

  static constexpr float kCheckDelay = 0.5f;
  static constexpr float kResultDelay = 3;

  // The start button.
  void _startBtnDown();

  const NamedOperations* Operations() const override;

 protected:
  void Start() override;
  void Update() override;

 private:
  Coroutine GameCheck();
  Coroutine ShowResult(bool victory);
};

}  // namespace game
